/*
 * Builds the n film as PNG frames and writes it out. FilmFrames runs its own session from the
 * settings, from the smallest count up to the chosen one, with one error range fixed before the
 * run and the theory renewed at each n, and encodes every frame in memory through WriteFigure. Any
 * failure empties the frames and fills Problem. WriteFilmFrames and FilmAnimation turn the frames
 * into numbered files or one animated PNG, and StaleFilmFrames lists files of a longer film that a
 * shorter one leaves behind.
 */
#include "labview/Film.h"

#include "figure/LowerPlots.h"
#include "kit/OutputFile.h"
#include "kit/Translations.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>

TDecadeRange FilmErrorRange(const TLabSession& session, int top)
{
    std::vector<double> maxima;
    for (const TConvergenceRow& row : session.Convergence()) {
        const bool shown = row.Family == session.Family() || row.Family == session.CompareFamily();
        const bool method = std::find(session.Methods().begin(), session.Methods().end(), row.Method) != session.Methods().end();
        // Only rows of the shown family or the comparison, of a chosen method and with n up to top
        // give a maximum.
        if (shown && method && row.Count <= top) maxima.push_back(row.MaxError);
    }
    return ErrorDecades(maxima);
}

std::string FilmFrameName(int count)
{
    char name[32];
    // Zero-padded to three digits so that names sort by n: 7 gives "n-007.png".
    std::snprintf(name, sizeof name, "n-%03d.png", count);
    return name;
}

TFilm FilmFrames(const TLabSettings& settings, const TPlotView& view, const TFigureOptions& options, QSize size,
                 double pixelRatio)
{
    TFilm film;
    if (settings.Family == TFamily::Custom) {
        film.Problem = CoreText("Film", QT_TRANSLATE_NOOP("Film", "vlastní uzly nemají n, které by film procházel")).toStdString();
        return film;
    }
    TLabSession session(settings);
    if (!session.Nodes()) {
        film.Problem = CoreText("Film", QT_TRANSLATE_NOOP("Film", "nejsou žádné uzly")).toStdString();
        return film;
    }
    // Read before the loop, which changes the session's count.
    const int top = session.Count();
    TFigureOptions frame = options;
    frame.ErrorRange = FilmErrorRange(session, top);
    TTheoryCache theory;
    for (int n = kLabMinNodes; n <= top; ++n) {
        session.SetCount(n);
        frame.Theory = WantsTheory(frame) ? theory.Update(session, frame.ShowBound) : nullptr;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!WriteFigure(buffer, TFigureFormat::Png, size, session, view, frame, pixelRatio).Done) {
            // Cleared so that a film cut short never reaches the caller, who sees only the
            // problem.
            film.Frames.clear();
            film.Problem =
                CoreText("Film", QT_TRANSLATE_NOOP("Film", "snímek pro n = %1 se nepodařilo zakódovat")).arg(n).toStdString();
            return film;
        }
        film.Frames.push_back({n, bytes});
    }
    return film;
}

std::string WriteFilmFrames(const TFilm& film, const std::string& folder)
{
    const QString path = QFile::decodeName(folder.c_str());
    if (!QDir().mkpath(path)) return CoreText("Film", QT_TRANSLATE_NOOP("Film", "složku nelze vytvořit")).toStdString();
    for (const TFilmFrame& frame : film.Frames) {
        const std::string name = folder + "/" + FilmFrameName(frame.Count);
        const std::string problem =
            ReplaceFile(name, std::string_view(frame.Png.constData(), static_cast<std::size_t>(frame.Png.size())));
        // Stops at the first frame that cannot be written; frames written before it stay in the
        // folder.
        if (!problem.empty()) return FilmFrameName(frame.Count) + ": " + CoreText("Files", problem).toStdString();
    }
    return {};
}

std::vector<std::string> StaleFilmFrames(const TFilm& film, const std::string& folder)
{
    std::vector<std::string> stale;
    // With no frames the search starts from n = 2.
    const int last = film.Frames.empty() ? 1 : film.Frames.back().Count;
    const QDir dir(QFile::decodeName(folder.c_str()));
    for (int n = last + 1; n <= kLabMaxNodes; ++n) {
        const std::string name = FilmFrameName(n);
        if (dir.exists(QString::fromStdString(name))) stale.push_back(name);
    }
    return stale;
}

TAnimatedPng FilmAnimation(const TFilm& film, int delayMilliseconds)
{
    std::vector<QByteArray> pngs;
    for (const TFilmFrame& frame : film.Frames) pngs.push_back(frame.Png);
    return AnimatedPng(pngs, delayMilliseconds);
}
