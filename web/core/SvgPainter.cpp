/*
 * Writes each painter call as an SVG element appended to the body, while hatch patterns and clip
 * paths go into a separate defs text. Document then joins the root element, the defs and the body,
 * and closes any clip groups still open. Every number passes through N. Colours are split into an
 * opaque CSS colour plus an opacity attribute. Each distinct hatch colour gets one shared pattern,
 * looked up by its RGBA.
 */
#include "web/core/SvgPainter.h"

#include "figure/Style.h"
#include "lab/Text.h"
#include "web/core/FigureCommands.h"

#include <cmath>

namespace {

// Hundredths of a pixel, no trailing zeros: small files, and no exponents.
std::string N(double value)
{
    // NaN and infinities become 0, so no attribute ever holds them.
    if (!std::isfinite(value)) return "0";
    std::string text = FixedText(std::round(value * 100) / 100, 2);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.004 rounds to negative zero and can come out as "-0", which is
    // written as "0".
    return text == "-0" ? "0" : text;
}

std::string Escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        // Escapes the characters that would end text content or a double-quoted attribute; every
        // other byte, UTF-8 included, passes through.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Fill(TColour colour)
{
    // Only R, G and B reach CssColour, and alpha goes to fill-opacity when not opaque: A = 128
    // gives 128/255, rounded to 0.5.
    std::string text = "fill=\"" + CssColour({colour.R, colour.G, colour.B}) + "\"";
    if (colour.A != 255) text += " fill-opacity=\"" + N(colour.A / 255.0) + "\"";
    return text;
}

std::string RectAttributes(const TRect& rect)
{
    return "x=\"" + N(rect.Left) + "\" y=\"" + N(rect.Top) + "\" width=\"" + N(rect.Width) + "\" height=\"" + N(rect.Height) + "\"";
}

} // namespace

TSvgPainter::TSvgPainter(TSize size) : size_(size) {}

std::string TSvgPainter::StrokeAttributes(const TStroke& stroke) const
{
    std::string text = "fill=\"none\" stroke=\"" + CssColour({stroke.Colour.R, stroke.Colour.G, stroke.Colour.B}) + "\" stroke-width=\"" +
                       N(stroke.Width) + "\"";
    if (stroke.Colour.A != 255) text += " stroke-opacity=\"" + N(stroke.Colour.A / 255.0) + "\"";
    const auto pattern = DashPattern(stroke.Style);
    if (!pattern.empty()) {
        text += " stroke-dasharray=\"";
        // Dash lengths are scaled by the stroke width, so an entry of 3 at width 2 gives 6 pixels
        // and dashes keep their proportion as lines thicken.
        for (std::size_t k = 0; k < pattern.size(); ++k) text += (k ? " " : "") + N(pattern[k] * stroke.Width);
        text += "\"";
    }
    return text;
}

std::string TSvgPainter::HatchPattern(TColour colour)
{
    const auto key = std::make_tuple(int(colour.R), int(colour.G), int(colour.B), int(colour.A));
    if (const auto found = hatches_.find(key); found != hatches_.end()) return found->second;
    // Ids are numbered by how many patterns exist, so the first colour gets hatch0 and the next
    // hatch1; a repeated RGBA reuses its id.
    const std::string id = "hatch" + std::to_string(hatches_.size());
    // Lines rising to the right every 8 pixels, as the window's hatch.
    defs_ += "<pattern id=\"" + id + "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\"><path d=\"M-1,1 l2,-2 M0,8 l8,-8 M7,9 l2,-2\" " +
             StrokeAttributes({colour, 1}) + "/></pattern>\n";
    hatches_.emplace(key, id);
    return id;
}

void TSvgPainter::FillRect(const TRect& rect, TColour colour)
{
    body_ += "<rect " + RectAttributes(rect) + " " + Fill(colour) + "/>\n";
}

void TSvgPainter::StrokeRect(const TRect& rect, const TStroke& stroke)
{
    body_ += "<rect " + RectAttributes(rect) + " " + StrokeAttributes(stroke) + "/>\n";
}

void TSvgPainter::HatchRect(const TRect& rect, TColour colour)
{
    body_ += "<rect " + RectAttributes(rect) + " fill=\"url(#" + HatchPattern(colour) + ")\"/>\n";
}

void TSvgPainter::Line(TPoint from, TPoint to, const TStroke& stroke)
{
    // The negated comparison skips zero, negative and NaN widths alike.
    if (!(stroke.Width > 0)) return;
    body_ += "<line x1=\"" + N(from.X) + "\" y1=\"" + N(from.Y) + "\" x2=\"" + N(to.X) + "\" y2=\"" + N(to.Y) + "\" " +
             StrokeAttributes(stroke) + "/>\n";
}

void TSvgPainter::Polyline(std::span<const TPoint> points, const TStroke& stroke)
{
    // A single point makes no segment.
    if (points.size() < 2 || !(stroke.Width > 0)) return;
    // One element, so that its dashes run on across the segments.
    body_ += "<polyline points=\"";
    for (std::size_t k = 0; k < points.size(); ++k) body_ += (k ? " " : "") + N(points[k].X) + "," + N(points[k].Y);
    body_ += "\" stroke-linejoin=\"bevel\" " + StrokeAttributes(stroke) + "/>\n";
}

void TSvgPainter::Discs(std::span<const TPoint> centres, double radius, TColour fill, const TStroke& outline)
{
    if (centres.empty()) return;
    // Fill and outline sit on one group, so each circle carries only its centre and radius; the
    // outline is added only for a positive width.
    body_ += "<g " + Fill(fill);
    if (outline.Width > 0) {
        body_ += " stroke=\"" + CssColour({outline.Colour.R, outline.Colour.G, outline.Colour.B}) + "\" stroke-width=\"" + N(outline.Width) + "\"";
        if (outline.Colour.A != 255) body_ += " stroke-opacity=\"" + N(outline.Colour.A / 255.0) + "\"";
    }
    body_ += ">";
    for (const TPoint& c : centres) body_ += "<circle cx=\"" + N(c.X) + "\" cy=\"" + N(c.Y) + "\" r=\"" + N(radius) + "\"/>";
    body_ += "</g>\n";
}

void TSvgPainter::HalfCircle(TPoint centre, double radius, const TStroke& stroke)
{
    // Starts at the right end of the diameter and arcs to the left end with sweep flag 0. In SVG's
    // y-down coordinates that runs counter-clockwise, over the top: the upper half.
    body_ += "<path d=\"M" + N(centre.X + radius) + "," + N(centre.Y) + " A" + N(radius) + "," + N(radius) + " 0 0 0 " +
             N(centre.X - radius) + "," + N(centre.Y) + "\" " + StrokeAttributes(stroke) + "/>\n";
}

void TSvgPainter::Text(TPoint baselineStart, std::string_view text, double pixels, TColour colour)
{
    // Font size is whole pixels and at least 1, as the layout measured it.
    body_ += "<text x=\"" + N(baselineStart.X) + "\" y=\"" + N(baselineStart.Y) + "\" font-size=\"" +
             std::to_string(std::max(1L, std::lround(pixels))) + "\" " + Fill(colour) + ">" + Escaped(text) + "</text>\n";
}

void TSvgPainter::PushClip(const TRect& rect)
{
    // The counter never goes down, so each push gets a fresh id even after pops; open_ counts the
    // groups not yet closed.
    const std::string id = "clip" + std::to_string(clips_++);
    defs_ += "<clipPath id=\"" + id + "\"><rect " + RectAttributes(rect) + "/></clipPath>\n";
    body_ += "<g clip-path=\"url(#" + id + ")\">\n";
    ++open_;
}

void TSvgPainter::PopClip()
{
    // An unmatched pop is ignored, so the body never closes more groups than it opened.
    if (open_ == 0) return;
    --open_;
    body_ += "</g>\n";
}

std::string TSvgPainter::Document() const
{
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      N(size_.Width) + "\" height=\"" + N(size_.Height) + "\" viewBox=\"0 0 " + N(size_.Width) + " " + N(size_.Height) +
                      "\" xml:space=\"preserve\" font-family=\"'DejaVu Sans', Verdana, sans-serif\">\n";
    // Defs appear only when a hatch or clip was made. Groups still open are closed in the copy,
    // not in the painter, so Document can be called again.
    if (!defs_.empty()) svg += "<defs>\n" + defs_ + "</defs>\n";
    svg += body_;
    for (int k = 0; k < open_; ++k) svg += "</g>\n";
    return svg + "</svg>\n";
}
