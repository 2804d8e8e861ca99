#include "lab/Session.h"

#include "lab/Span.h"

#include <algorithm>
#include <cctype>

TLabSession::TLabSession(TLabSettings settings)
    : formulaText_(std::move(settings.Formula)), domain_(settings.Domain), family_(settings.Family),
      count_(settings.Count), seed_(settings.Seed), methods_(std::move(settings.Methods)),
      customNodes_(std::move(settings.CustomNodes)), compareFamily_(settings.CompareFamily),
      slopes_(std::move(settings.Slopes))
{
    if (compareFamily_ == TFamily::Custom) compareFamily_.reset();
    SortCustomNodes();
    // Stale stages stay marked until they can run, here until the formula
    // and the domain are first good.
    Recompute(kFunction | kNodes);
}

void TLabSession::SetFormula(const std::string& text)
{
    formulaText_ = text;
    Recompute(kFunction);
}

void TLabSession::SetDomain(TDomain domain)
{
    domain_ = domain;
    Recompute(kSampling);
}

void TLabSession::SetFamily(TFamily family)
{
    if (family == TFamily::Custom && family_ != TFamily::Custom && nodes_) {
        customNodes_.clear();
        for (int k = 0; k < nodes_->Size(); ++k) customNodes_.push_back({nodes_->X[k], nodes_->Y[k]});
        // The nodes made one's own came from this family: the lesson goes on
        // comparing it (and its table, costly, stays as it was).
        lessonFamily_ = family_;
    } else if (family != TFamily::Custom) {
        lessonFamily_.reset();
    }
    family_ = family;
    Recompute(kNodes);
}

void TLabSession::SetCount(int count)
{
    count_ = count;
    if (family_ != TFamily::Custom) Recompute(kNodes);
}

void TLabSession::SetSeed(std::uint64_t seed)
{
    seed_ = seed;
    Recompute((family_ == TFamily::Random ? kNodes : 0) | (compareFamily_ == TFamily::Random ? kCompare : 0));
}

void TLabSession::SetMethods(const std::vector<TMethod>& methods)
{
    methods_ = methods;
    Recompute(kCurves);
}

void TLabSession::SetCustomNodes(std::vector<TNode> nodes)
{
    customNodes_ = std::move(nodes);
    lessonFamily_.reset(); // nodes of one's own, from no family
    SortCustomNodes();
    if (family_ == TFamily::Custom) Recompute(kNodes);
}

void TLabSession::SetCompareFamily(std::optional<TFamily> family)
{
    compareFamily_ = family == TFamily::Custom ? std::nullopt : family;
    Recompute(kCompare);
}

void TLabSession::SetSlopes(const TSlopeChoice& slopes)
{
    slopes_ = slopes;
    Recompute(kCurves);
}

TLabSettings TLabSession::Settings() const
{
    return {formulaText_, domain_, family_, count_, seed_, methods_, customNodes_, compareFamily_, slopes_};
}

namespace {

bool Blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

void TLabSession::SortCustomNodes()
{
    // Numbered before sorting, so that the order they came in is kept.
    int next = 0;
    for (const TNode& node : customNodes_) next = std::max(next, node.Given + 1);
    for (TNode& node : customNodes_) {
        if (node.Given < 0) node.Given = next++;
    }
    std::stable_sort(customNodes_.begin(), customNodes_.end(), [](const TNode& p, const TNode& q) { return p.X < q.X; });
}

int TLabSession::AddNode(TNode node)
{
    if (customNodes_.size() >= static_cast<std::size_t>(kLabMaxNodes)) {
        nodesMessage_ = TLabMessage{TLabField::Nodes, LabMsg::TooManyNodes};
        return -1;
    }
    const auto at = std::upper_bound(customNodes_.begin(), customNodes_.end(), node.X,
                                     [](double x, const TNode& other) { return x < other.X; });
    const int index = static_cast<int>(at - customNodes_.begin());
    if (node.Given < 0) {
        node.Given = 0;
        for (const TNode& other : customNodes_) node.Given = std::max(node.Given, other.Given + 1);
    }
    customNodes_.insert(at, node);
    if (family_ == TFamily::Custom) Recompute(kNodes);
    return index;
}

int TLabSession::MoveNode(int index, TNode node)
{
    if (index < 0 || index >= static_cast<int>(customNodes_.size())) return -1;
    // A moved node keeps its place in the order the nodes were given.
    if (node.Given < 0) node.Given = customNodes_[static_cast<std::size_t>(index)].Given;
    customNodes_.erase(customNodes_.begin() + index);
    return AddNode(node);
}

void TLabSession::RemoveNode(int index)
{
    if (index < 0 || index >= static_cast<int>(customNodes_.size())) return;
    customNodes_.erase(customNodes_.begin() + index);
    if (family_ == TFamily::Custom) Recompute(kNodes);
}

std::vector<TLabMessage> TLabSession::Messages() const
{
    std::vector<TLabMessage> messages;
    for (const auto* message : {&formulaMessage_, &domainMessage_, &nodesMessage_, &methodsMessage_}) {
        if (*message) messages.push_back(**message);
    }
    return messages;
}

std::optional<TLabMessage> TLabSession::MessageFor(TLabField field) const
{
    for (const TLabMessage& message : Messages()) {
        if (message.Field == field) return message;
    }
    return std::nullopt;
}

std::vector<TMethodCurve> TLabSession::MeasureCurves(const TNodeSet* nodes, std::optional<TLabMessage>* message,
                                                     bool withNodeCurves) const
{
    std::vector<TMethodCurve> curves;
    if (!nodes) return curves;
    std::optional<TSampledFunction> samples;
    if (function_) samples = WithNodeSamples(*sampled_, *function_, *nodes);
    for (TMethod method : methods_) {
        auto interpolant = MakeInterpolant(function_.get(), *nodes, method, slopes_);
        // A method that cannot be made here (the clamped spline without an
        // end slope) is left out and says why.
        if (!interpolant) {
            if (message) *message = interpolant.Message();
            continue;
        }
        if (!samples) {
            curves.push_back({std::move(*interpolant), UnmeasuredError(method)});
            continue;
        }
        TErrorCurve error = MeasureError(*samples, *interpolant, withNodeCurves);
        curves.push_back({std::move(*interpolant), std::move(error)});
    }
    return curves;
}

void TLabSession::Recompute(int stages)
{
    ++revision_;
    stale_ |= stages;
    // Nothing changes until the formula and the domain are both good: the
    // results stay those of the last inputs that were. A blank formula is
    // good with custom nodes (the data alone); generated nodes need f.
    const bool blank = Blank(formulaText_);
    std::optional<TLabResult<TLabFunction>> compiled;
    if (blank) {
        formulaMessage_.reset();
        if (family_ != TFamily::Custom) formulaMessage_ = TLabMessage{TLabField::Formula, LabMsg::FamilyNeedsFunction};
    } else if (stale_ & kFunction) {
        compiled.emplace(TLabFunction::Compile(formulaText_));
        formulaMessage_.reset();
        if (!*compiled) formulaMessage_ = compiled->Message();
    }
    domainMessage_ = CheckDomain(domain_);
    // Without f the domain is not used, and its message does not hold the data back.
    if (formulaMessage_ || (domainMessage_ && !blank)) return;

    const bool generated = family_ != TFamily::Custom;
    if (compiled) {
        function_ = std::make_unique<TLabFunction>(std::move(**compiled));
        stale_ |= kSampling | kConvergence;
    }
    if (blank && function_) {
        function_.reset();
        sampled_.reset();
        stale_ |= kNodes | kConvergence;
    }
    if (!function_ && !blank) return;
    dataOnly_ = !function_;
    if ((stale_ & kSampling) && function_) {
        sampled_ = std::make_unique<TSampledFunction>(SampleFunction(*function_, domain_));
        ++work_.Samplings;
        stale_ |= kCurves | kCompare | kConvergence | (generated ? kNodes : 0);
    }
    if (stale_ & kNodes) {
        auto nodes = generated ? FamilyNodes(*function_, family_, domain_, count_, seed_) : CustomNodes(customNodes_);
        ++work_.NodeSets;
        nodesMessage_.reset();
        if (nodes) {
            nodes_ = std::make_unique<TNodeSet>(std::move(*nodes));
        } else {
            nodes_.reset();
            nodesMessage_ = nodes.Message();
        }
        grid_.clear();
        if (!function_ && nodes_) {
            gridDomain_ = NodeSpan(*nodes_);
            grid_ = SampleGrid(gridDomain_);
        }
        stale_ |= kCurves | kCompare;
    }
    // The family compared with has as many nodes and lies on the current f,
    // whatever the main family is; it may fail where the nodes do not (f
    // undefined at one of its own) and then shows nothing but its message.
    if (stale_ & kCompare) {
        compareNodes_.reset();
        compareMessage_.reset();
        if (compareFamily_ && *compareFamily_ == family_) {
            // The same nodes again, drawn twice.
            compareMessage_ = TLabMessage{TLabField::Nodes, LabMsg::CompareSameFamily};
        } else if (compareFamily_ && !function_) {
            compareMessage_ = TLabMessage{TLabField::Nodes, LabMsg::CompareNeedsFunction};
        } else if (compareFamily_ && nodes_) {
            auto compare = FamilyNodes(*function_, *compareFamily_, domain_, nodes_->Size(), seed_);
            if (compare) compareNodes_ = std::make_unique<TNodeSet>(std::move(*compare));
            else compareMessage_ = compare.Message();
        }
        stale_ |= kCurves;
    }
    if (stale_ & (kNodes | kCompare | kConvergence)) FollowLesson();
    if (stale_ & kCurves) {
        methodsMessage_.reset();
        curves_ = MeasureCurves(nodes_.get(), &methodsMessage_, true);
        compareCurves_ = MeasureCurves(compareNodes_.get(), nullptr, false);
    }
    if (stale_ & kConvergence) {
        convergence_.clear();
        convergenceUpTo_ = 0;
    }
    stale_ = 0;
}

// The convergence table's families and reach follow the nodes shown; the
// table starts anew only when its families change.
void TLabSession::FollowLesson()
{
    std::vector<TFamily> families;
    const std::optional<TFamily> shown = family_ != TFamily::Custom ? std::optional(family_) : lessonFamily_;
    for (const std::optional<TFamily> family : {shown, compareFamily_}) {
        if (family && *family != TFamily::Custom &&
            std::find(families.begin(), families.end(), *family) == families.end())
            families.push_back(*family);
    }
    if (families.empty()) families.assign(std::begin(kConvergenceFamilies), std::end(kConvergenceFamilies));
    const bool random = std::find(families.begin(), families.end(), TFamily::Random) != families.end();
    if (families != convergenceFamilies_ || (random && seed_ != convergenceSeed_)) {
        convergenceFamilies_ = std::move(families);
        convergenceSeed_ = seed_;
        stale_ |= kConvergence;
    }
    const int count = family_ != TFamily::Custom ? count_
                      : nodes_                   ? nodes_->Size()
                                                 : static_cast<int>(customNodes_.size());
    convergenceCount_ = std::clamp(count, kConvergenceMaxCount, kLabMaxNodes);
}

std::span<const TConvergenceRow> TLabSession::Convergence() const
{
    if (!function_ || !sampled_) return {};
    if (convergenceUpTo_ < convergenceCount_) {
        // Only the counts not measured yet: a played n adds one at a time.
        const auto rows = ConvergenceTable(*function_, *sampled_, convergenceFamilies_, kAllMethods, convergenceCount_,
                                           convergenceSeed_, convergenceUpTo_ + 1);
        convergence_.insert(convergence_.end(), rows.begin(), rows.end());
        convergenceUpTo_ = convergenceCount_;
        ++work_.Convergences;
    }
    // n outermost: the rows up to the current reach come first.
    const auto end = std::find_if(convergence_.begin(), convergence_.end(),
                                  [&](const TConvergenceRow& row) { return row.Count > convergenceCount_; });
    return {convergence_.data(), static_cast<std::size_t>(end - convergence_.begin())};
}
