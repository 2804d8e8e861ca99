#pragma once

#include "figure/Model.h"

#include <string>
#include <vector>

// What a reader of the figure would find wrong with it: a text cut or off
// the figure, two texts over each other, a legend over a curve or a node, an
// error curve wholly outside its axis, a text too small to read, a number cut
// short. Empty for a figure that shows everything it has. Each problem is a
// sentence naming what it is about.
std::vector<std::string> LegibilityProblems(const TFigureModel& model, double leastTextPixels = kMinTextPixels);
