#pragma once

#include <string>
#include <vector>

// The ticks of an axis: values and their labels ("." as the decimal point;
// the figure puts in the reader's mark).
struct TTicks {
    std::vector<double> Values;
    std::vector<std::string> Labels;
};

// Nicely rounded values covering [low, high]: steps of 1, 2 or 5 times a
// power of ten, at most about maxTicks of them; the labels in decimal
// notation with just the digits the step needs.
TTicks LinearTicks(double low, double high, int maxTicks);

// Ticks of an axis of counts n = 2 .. reach: 2 and multiples of a step of
// 1, 2, 5, 10, 20 or 50, at least labelSpace pixels apart over width.
TTicks CountTicks(int reach, double width, double labelSpace);

// The decades of a logarithmic axis from low to high (exponents) that carry
// a label: every stride-th one, the stride such that labels stay labelSpace
// pixels apart over height, at most eight of them. Values are exponents.
TTicks DecadeTicks(double low, double high, double height, double labelSpace);

// The decades of a logarithmic axis that get a grid line: every one while
// they lie at least minGap pixels apart, else those with labels.
std::vector<int> DecadeLines(double low, double high, double height, double minGap, const TTicks& labelled);
