#pragma once

#include "lab/Function.h"
#include "lab/Interpolant.h"
#include "lab/LabResult.h"
#include "lab/Measure.h"
#include "lab/Nodes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The lab's inputs.
struct TLabSettings {
    // The Runge function; a blank formula with custom nodes is data without
    // f, which the lab interpolates without measuring any error.
    std::string Formula = "1/(1+25*x^2)";
    TDomain Domain{-1, 1};
    TFamily Family = TFamily::Equidistant;
    int Count = 11;
    std::uint64_t Seed = 1;
    std::vector<TMethod> Methods{TMethod::Lagrange, TMethod::Spline};
    std::vector<TNode> CustomNodes; // the nodes of the custom family
    // A generated family shown beside the nodes, with as many nodes: the
    // classic lesson of equidistant against Chebyshev nodes in one picture.
    // The nodes' own family is no comparison: it only gives a message.
    std::optional<TFamily> CompareFamily;
    // The clamped spline's end slopes typed by hand, before f'.
    TSlopeChoice Slopes;
};

// One interpolant of the lab with its error on the sample grid.
struct TMethodCurve {
    TInterpolant Interpolant;
    TErrorCurve Error;
};

// The families a convergence table compares when no family of the lesson
// is generated, and the least n it reaches (the current n when larger).
inline constexpr TFamily kConvergenceFamilies[] = {TFamily::Equidistant, TFamily::Chebyshev};
constexpr int kConvergenceMaxCount = 40;

// The lab's inputs and everything computed from them, kept up to date as the
// inputs change and recomputing only what depends on the change: f on the
// grid once per formula and domain, the convergence table when first asked
// for and then once per formula, domain and families (growing with n), the
// interpolants whenever the nodes move.
//
// An input that fails keeps its message and leaves the last good results in
// place, so that a picture drawn from them stays until the input is good.
class TLabSession {
public:
    explicit TLabSession(TLabSettings settings = {});

    void SetFormula(const std::string& text);
    void SetDomain(TDomain domain);
    // Switching to Custom starts from the nodes shown until then.
    void SetFamily(TFamily family);
    void SetCount(int count);
    void SetSeed(std::uint64_t seed);
    void SetMethods(const std::vector<TMethod>& methods);
    void SetCustomNodes(std::vector<TNode> nodes);
    // No family, or a generated one (a custom family is refused).
    void SetCompareFamily(std::optional<TFamily> family);
    void SetSlopes(const TSlopeChoice& slopes);

    // Editing the custom nodes, which are kept ascending in x. Each returns
    // the index the node has afterwards (-1 when it was not taken).
    int AddNode(TNode node);
    int MoveNode(int index, TNode node);
    void RemoveNode(int index);

    const std::string& FormulaText() const { return formulaText_; }
    TDomain Domain() const { return domain_; }
    TFamily Family() const { return family_; }
    int Count() const { return count_; }
    std::uint64_t Seed() const { return seed_; }
    const std::vector<TMethod>& Methods() const { return methods_; }
    const std::vector<TNode>& CustomNodeList() const { return customNodes_; }
    std::optional<TFamily> CompareFamily() const { return compareFamily_; }
    const TSlopeChoice& Slopes() const { return slopes_; }
    // The inputs as they are now: a session made from them is this one.
    TLabSettings Settings() const;

    // Whether the last good results are of the data alone (a blank formula
    // with custom nodes): Function() and Sampled() are null, the curves
    // carry no error (UnmeasuredError), and there is no convergence table.
    bool DataOnly() const { return dataOnly_; }

    // The last good results; nullptr or empty until there are any.
    const TLabFunction* Function() const { return function_.get(); }
    const TSampledFunction* Sampled() const { return sampled_.get(); }
    // Where curves that need no f (ω, λ, a basis polynomial) are sampled:
    // f's grid on D(f), or without f as many points over the nodes' span.
    // Empty until there are any.
    const std::vector<double>& Grid() const { return sampled_ ? sampled_->T : grid_; }
    TDomain GridDomain() const { return sampled_ ? sampled_->Domain : gridDomain_; }
    const TNodeSet* Nodes() const { return nodes_.get(); }
    // One per shown method that could be made, in the order of Methods().
    const std::vector<TMethodCurve>& Curves() const { return curves_; }
    // The same for the family compared with, if any.
    const TNodeSet* CompareNodes() const { return compareNodes_.get(); }
    const std::vector<TMethodCurve>& CompareCurves() const { return compareCurves_; }
    // Why the family compared with shows nothing (f undefined at one of its
    // nodes); apart from Messages(), as the nodes themselves are good.
    const std::optional<TLabMessage>& CompareMessage() const { return compareMessage_; }
    // n = 2 .. ConvergenceCount() for the ConvergenceFamilies() and all the
    // methods; empty until there is a function. Valid until the session's
    // next change or call of Convergence().
    std::span<const TConvergenceRow> Convergence() const;
    // The generated families of the lesson, the main one first (for nodes
    // made one's own by moving a generated family's, that family), then the
    // one compared with; equidistant and Chebyshev when neither is generated.
    const std::vector<TFamily>& ConvergenceFamilies() const { return convergenceFamilies_; }
    // max(40, the current n).
    int ConvergenceCount() const { return convergenceCount_; }

    // The messages of the inputs that failed: of the formula, of the domain,
    // and of making the nodes (which names the field it is about).
    std::vector<TLabMessage> Messages() const;
    std::optional<TLabMessage> MessageFor(TLabField field) const;

    // Grows with every change of the inputs: a view that keeps what it made
    // from the session knows when to make it anew.
    std::uint64_t Revision() const { return revision_; }

    // How many times each stage ran, for tests of what a change recomputes.
    struct TWork {
        int Samplings = 0;
        int NodeSets = 0;
        int Convergences = 0;
    };
    const TWork& Work() const { return work_; }

private:
    enum Stage { kFunction = 1, kSampling = 2, kNodes = 4, kCurves = 8, kConvergence = 16, kCompare = 32 };
    // Marks stages stale and brings everything up to date that can be.
    void Recompute(int stages);
    void SortCustomNodes();
    void FollowLesson();
    std::vector<TMethodCurve> MeasureCurves(const TNodeSet* nodes, std::optional<TLabMessage>* message,
                                            bool withNodeCurves) const;

    std::string formulaText_;
    TDomain domain_;
    TFamily family_;
    int count_;
    std::uint64_t seed_;
    std::vector<TMethod> methods_;
    std::vector<TNode> customNodes_;
    std::optional<TFamily> compareFamily_;
    TSlopeChoice slopes_;
    std::optional<TFamily> lessonFamily_; // the generated family custom nodes were taken from

    std::unique_ptr<TLabFunction> function_;
    std::unique_ptr<TSampledFunction> sampled_;
    bool dataOnly_ = false;
    std::vector<double> grid_; // without f
    TDomain gridDomain_;
    std::unique_ptr<TNodeSet> nodes_;
    std::vector<TMethodCurve> curves_;
    std::unique_ptr<TNodeSet> compareNodes_;
    std::vector<TMethodCurve> compareCurves_;
    std::vector<TFamily> convergenceFamilies_;
    std::uint64_t convergenceSeed_ = 0;
    int convergenceCount_ = kConvergenceMaxCount;
    // Computed when asked for: the command line's files and a figure
    // without the plot never need it.
    mutable std::vector<TConvergenceRow> convergence_;
    mutable int convergenceUpTo_ = 0; // the largest n in convergence_
    int stale_ = 0;
    std::optional<TLabMessage> formulaMessage_, domainMessage_, nodesMessage_, methodsMessage_, compareMessage_;
    mutable TWork work_;
    std::uint64_t revision_ = 0;
};
