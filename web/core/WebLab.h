#pragma once

#include "kit/TableTexts.h"
#include "lab/Session.h"
#include "lab/Theory.h"

#include <optional>
#include <string>
#include <vector>

// The lab's session as the browser page drives it: settings by name, the
// results as plain values and arrays, every text in the reader's language
// from the desktop's translation file. Nothing here throws: a bad input is a
// message, as in the session itself.
class TWebLab {
public:
    TWebLab();

    // "cs" or "en"; returns false for any other name and keeps the language.
    bool SetLanguage(const std::string& name);
    std::string Language() const;

    void SetFormula(const std::string& text) { session_.SetFormula(text); }
    void SetDomain(double a, double b) { session_.SetDomain({a, b}); }
    // A family's command-line name; false for an unknown one.
    bool SetFamily(const std::string& name);
    void SetCount(int count) { session_.SetCount(count); }
    // The seed as decimal text: JavaScript numbers do not hold every 64-bit one.
    bool SetSeed(const std::string& text);
    // Method names joined by commas; false (and no change) for an unknown one.
    bool SetMethods(const std::string& list);
    // "" for none.
    bool SetCompare(const std::string& name);
    // Custom nodes, as typed: each x and y from its decimal text ("," or ".").
    // Returns "" or why the texts are no nodes.
    std::string SetCustomNodes(const std::vector<std::string>& xs, const std::vector<std::string>& ys);
    int AddNode(double x, double y) { return session_.AddNode({x, y}); }
    int MoveNode(int index, double x, double y) { return session_.MoveNode(index, {x, y}); }
    void RemoveNode(int index) { session_.RemoveNode(index); }

    const TLabSession& Session() const { return session_; }
    const TTexts& Texts() const { return texts_; }

    // The messages of the inputs, translated; for the formula its place.
    struct TShownMessage {
        std::string Field; // "formula", "domain", "count", "nodes", "methods", "compare"
        std::string Text;
        int Character = 0; // 1-based place in the formula, 0 for none
        std::string CharacterText;
    };
    std::vector<TShownMessage> Messages() const;

    // One method's readout, as the desktop's sidebar writes it.
    struct TReadout {
        std::string Method;
        std::string Name;
        double MaxError = 0;
        double RoundingFloor = 0;
        std::string Text;        // "0.0473", "~2.1e-13", with "*" where the error includes extrapolation
        std::string NoiseNote;   // why "~", or ""
        std::string CompareText; // the compared family's, "" without one
    };
    std::vector<TReadout> Readouts() const;
    // The note on extrapolation under the readouts, "" where there is none.
    std::string ExtrapolationNote() const;
    // How many samples f has no value at, as a sentence, or "".
    std::string UndefinedNote() const;
    // Nodes outside D(f), as a sentence, or "".
    std::string OutsideNote() const;

    // The theory numbers; withBound computes the error bound's Taylor series.
    const TTheory* Theory(bool withBound);

    // The theory's notes as the figure writes them (three digits): the node
    // polynomial against Chebyshev's, the Lebesgue constants, the bound.
    struct TTheoryNotes {
        std::string Omega;
        std::string Lebesgue;
        std::string Bound;
    };
    TTheoryNotes TheoryNotes(bool withBound);

    std::string ConvergenceCsv() const;
    std::string ErrorsCsv() const;
    std::string TheoryCsv(bool withBound);
    std::string LebesgueCsv() const;

    // The worked solution, or its one-sentence reason (TooMany, a message).
    struct TSolutionText {
        bool Ok = false;
        std::string Text; // LaTeX body (document false) or the reason
    };
    // at is the point's text, "" for none.
    TSolutionText SolutionLatex(const std::string& at, bool document) const;
    TSolutionText SolutionMarkdown(const std::string& at) const;
    TSolutionText SolutionJson(const std::string& at) const;

private:
    template <class Writer>
    TSolutionText Solution(const std::string& at, Writer writer) const;

    TLabSession session_;
    TTableTexts texts_{TLanguage::Czech};
    TTheoryCache theory_;
};
