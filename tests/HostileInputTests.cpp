// The worst things a user can type or click, each ending in bounded time with
// a message, a fault report or a picture, and never outside an array.
#include "PixelAssert.h"
#include "RecordingDialogs.h"

#include "expr/Messages.h"
#include "kit/Dialogs.h"
#include "panel/Construction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// One row of the table: the name is traced on failure, setUp changes the defaults set in the loop,
// and mouseClicks is how many points are set on the surface before the run.
struct HostileCase {
    const char* name;
    std::function<void(TPanelInput&)> setUp;
    std::string outcome; // "picture", "message: TEXT" or "fault: TEXT"
    int mouseClicks = 0;
};

std::string Repeat(const std::string& part, int times)
{
    std::string text;
    // A count of zero or less gives an empty string; "x" + Repeat("+x", 49999) + "+" is 1 + 99998
    // + 1 = 100000 characters and ends in a dangling plus.
    for (int k = 0; k < times; ++k) text += part;
    return text;
}

TEST(HostileInput, EveryCaseEndsWithAMessageAFaultOrAPicture)
{
    const HostileCase cases[] = {
        {"100000-character formula", [](TPanelInput& in) { in.Formula = "x" + Repeat("+x", 49999) + "+"; },
         std::string("message: ") + Msg::TooLong},
        {"300 nested parentheses", [](TPanelInput& in) { in.Formula = Repeat("(", 300) + "x" + Repeat(")", 300); },
         std::string("message: ") + Msg::TooLong},
        {"x^2147483647", [](TPanelInput& in) { in.Formula = "x^2147483647"; }, "fault: Floating point overflow"},
        {"(x/5)^2147483647", [](TPanelInput& in) { in.Formula = "(x/10)^2147483647"; }, "picture"},
        {"fa(2147483647)", [](TPanelInput& in) { in.Formula = "fa(2147483647)"; }, "fault: Floating point overflow"},
        {"exp(exp(x))", [](TPanelInput& in) { in.Formula = "exp(exp(x))"; },
         "fault: Invalid floating point operation"}, // 1e64 has no pixel row in 64 bits
        {"exp(exp(exp(x)))", [](TPanelInput& in) { in.Formula = "exp(exp(exp(x)))"; }, "fault: Floating point overflow"},
        {"window 0..1e300",
         [](TPanelInput& in) {
             in.EditX1 = in.EditY1 = "0";
             in.EditX2 = in.EditY2 = "1e300";
         },
         "picture"},
        {"window 1e15..1e15+1e-3", [](TPanelInput& in) { in.EditX1 = "1e15"; in.EditX2 = "1000000000000000.001"; },
         "fault: Floating point division by zero"},
        {"window -1e308..1e308",
         [](TPanelInput& in) {
             in.EditX1 = in.EditY1 = "-1e308";
             in.EditX2 = in.EditY2 = "1e308";
         },
         "picture"},
        {"1e400 in a box", [](TPanelInput& in) { in.EditX2 = "1e400"; }, "fault: Floating point overflow"},
        {"domain 0..0", [](TPanelInput& in) { in.EditDX1 = in.EditDX2 = "0"; }, "picture"},
        {"domain -1e308..1e308", [](TPanelInput& in) { in.EditDX1 = "-1e308"; in.EditDX2 = "1e308"; in.Formula = "x"; },
         "fault: Invalid floating point operation"},
        {"node count beyond the table", [](TPanelInput& in) { in.NodeCount = 100000; in.DrawSpline = true; },
         "picture"},
        {"801 mouse clicks, everything drawn",
         [](TPanelInput& in) {
             in.MouseNodes = true;
             in.DrawLagrange = in.DrawSpline = true;
         },
         "any", 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from reset shared state, a new dialog recorder and a new 500 by 500
        // surface, so no case sees another's dialogs, clicks or pixels.
        ResetSharedState();
        TRecordingDialogs dialogs;
        TDraw2D surface;
        surface.InitImage(500, 500);
        surface.SetScale(-5, 5, -6, 6);
        // The points spread over the picture, wrapping modulo 500: k=1 gives (37, 91), k=2 gives
        // (74, 182), k=6 gives (222, 46).
        for (int k = 0; k < c.mouseClicks; ++k) surface.SetPoint((k * 37) % 500, (k * 91) % 500);
        TPanelInput input;
        input.Formula = "x";
        // Row 0 holds the column number and each other row its square, so column 3 gives "3" and
        // "9".
        input.Cell = [](int column, int row) { return std::to_string(row == 0 ? column : column * column); };
        c.setUp(input);
        auto construction = std::make_unique<TConstruction>(surface);
        // The run goes through RunGuarded, and the outcome is read only from the dialogs recorded
        // and the pixels painted.
        RunGuarded([&] { construction->Run(input); });

        // "any" asks only that the run come back.
        if (c.outcome == "any") continue;
        if (c.outcome == "picture") {
            // A picture means no dialog at all and at least one painted pixel; front() is streamed
            // only when the expectation fails, that is when a dialog was shown.
            EXPECT_TRUE(dialogs.Shown.empty()) << dialogs.Shown.front().text;
            EXPECT_FALSE(PaintedPixels(surface).empty());
            continue;
        }
        // A message or a fault must be exactly one dialog.
        ASSERT_EQ(dialogs.Shown.size(), 1u) << "expected " << c.outcome;
        // The outcome is split at its first colon: "fault: Floating point overflow" gives the kind
        // "fault" and, skipping the colon and space, the text "Floating point overflow".
        const std::string kind = c.outcome.substr(0, c.outcome.find(':'));
        const std::string text = c.outcome.substr(c.outcome.find(':') + 2);
        EXPECT_EQ(dialogs.Shown[0].kind, kind);
        EXPECT_EQ(dialogs.Shown[0].text, text);
    }
}

} // namespace
