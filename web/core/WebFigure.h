#pragma once

#include "figure/Figure.h"
#include "lab/Theory.h"
#include "web/core/FigureCommands.h"
#include "web/core/WebLab.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The lab's figure on the page: its view, options, layout and page, laid out
// and built by the figure's model in the reader's language, measured by the
// page's canvas, and painted as commands the page replays. It turns the
// pointer into view changes and node edits as the desktop's figure does.
class TWebFigure {
public:
    TWebFigure(TWebLab& lab, const TTextMeasure& measure);

    // The figure's size in the page's logical pixels.
    void SetSize(double width, double height);
    TSize Size() const { return size_; }

    TFigureOptions& Options() { return options_; }
    // The options as painted: with the session's theory where a layer needs it.
    TFigureOptions PaintOptions();

    const TPlotView& View();
    // False (and no change) for a view the plots cannot map.
    bool SetView(const TPlotView& view);
    // Back to DefaultView: the domain, and y following f.
    void ResetView();

    // While a node is dragged the layout stays; on release it is made anew.
    void SetDragging(bool dragging) { dragging_ = dragging; }
    bool Dragging() const { return dragging_; }

    // The arrangement shown now, made anew only when what it depends on changes.
    const TFigureLayout& Layout();
    int Page() { return std::min(page_, Layout().Pages - 1); }
    void SetPage(int page) { page_ = std::max(0, page); }
    // The names of the plots on each page, as the tabs above the figure show them.
    std::vector<std::string> PageNames();
    // The plots asked for that have no room on any page at this size.
    std::vector<std::string> OmittedNames();

    // The page shown, painted: the whole, the backdrop that stays while a
    // node is dragged, or the overlay over it.
    const TFigureCommands& Paint(TFigurePart part);
    // The page shown as an SVG document of its own size.
    std::string Svg();
    // The model of the page shown, for the tests.
    TFigureModel Model();
    // What a reader would find wrong with each page, "page k: ..." per line.
    std::string LegibilityReport(double leastTextPixels);
    // How many times the figure was laid out, for tests of when it is.
    int Layouts() const { return layouts_; }

    // The main plot's frame as laid out now (an empty area off its page).
    TPlotFrame MainFrame();
    // The error plot's area on the page shown, where there is one.
    std::optional<TRect> ErrorArea();

    // Nodes are grabbed within this many pixels of their centre.
    static constexpr double kGrabRadius = 14;
    // The node at a point of the figure, or -1.
    int NodeAt(TPoint point);
    // A node at a point of the main plot: on f there, unless atCursor or f has no value there.
    TNode NodeFor(TPoint point, bool atCursor);
    // Zooms by factor about the point (the world point under it stays):
    // both axes in the main plot, x alone in the error plot. False where the
    // point is in neither, or the view would be lost to the doubles.
    bool ZoomAt(TPoint point, double factor);
    // The view of the press moved by the pointer's move since it, x alone
    // where xOnly (the error plot); false where the view would overflow.
    bool PanFrom(const TPlotView& pressed, double dx, double dy, bool xOnly);
    // Where the point is: "main", "errors" or "".
    std::string PlotAt(TPoint point);

    // The film: one range of the error plot for the whole run, from the
    // errors at every n up to count of the families and methods shown.
    void StartFilm(int count);
    void StopFilm() { options_.ErrorRange.reset(); }

private:
    TFigureInput Input(TSize size, int maxPages);
    // The frame of "main" or "errors" (which shares the main plot's x) as laid out now.
    TPlotFrame FrameAt(const std::string& plot);
    void FollowFunction();

    TWebLab& lab_;
    const TTextMeasure& measure_;
    TSize size_{800, 600};
    TFigureOptions options_;
    TPlotView view_;
    bool autoY_ = true;
    const TSampledFunction* followed_ = nullptr;
    bool dragging_ = false;
    int page_ = 0;
    TFigureCommands commands_;
    // The layout and what it was made from.
    TFigureLayout layout_;
    bool laidOut_ = false;
    TFigureOptions layoutOptions_;
    TPlotView layoutView_;
    TSize layoutSize_;
    std::uint64_t layoutRevision_ = 0;
    TLanguage layoutLanguage_ = TLanguage::Czech;
    int layouts_ = 0;
};
