#pragma once

#include "kit/AnimatedPng.h"
#include "labview/FigureExport.h"

#include <QByteArray>
#include <QSize>

#include <string>
#include <vector>

// The n film (F6) as pictures for slides: the figure at each n from 2 up to
// the chosen count, all with the one range of the errors the window keeps
// for the whole run, each frame the PNG an export at that n writes.

// How long a frame of an animated film shows: the window's middle pace.
inline constexpr int kFilmDelay = 500;

// The errors' log range of a film from 2 up to top nodes: from the maxima of
// the families shown and the methods chosen at every n it shows.
TDecadeRange FilmErrorRange(const TLabSession& session, int top);

// A frame's file name, sorting by n: "n-002.png".
std::string FilmFrameName(int count);

struct TFilmFrame {
    int Count = 0;
    QByteArray Png;
};

struct TFilm {
    std::vector<TFilmFrame> Frames; // n = 2 .. the count, ascending
    std::string Problem;            // why there are none
};

// The film of the lesson the settings give (a generated family; custom
// nodes have no n to run), in view, with options (their error range set to
// the film's), at size with pixelRatio image pixels to each of its pixels.
TFilm FilmFrames(const TLabSettings& settings, const TPlotView& view, const TFigureOptions& options, QSize size,
                 double pixelRatio = 1);

// Writes each frame to folder as FilmFrameName, making the folder where it
// is missing. Returns the reason it could not, or an empty text.
std::string WriteFilmFrames(const TFilm& film, const std::string& folder);

// Frames already in folder beyond the film's last n (n-041.png beside a film
// up to 15, from an earlier and longer one), which a slide show would take
// for the film's end: their names.
std::vector<std::string> StaleFilmFrames(const TFilm& film, const std::string& folder);

// The film as one animated PNG, each frame shown for delayMilliseconds, for ever.
TAnimatedPng FilmAnimation(const TFilm& film, int delayMilliseconds);
