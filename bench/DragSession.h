#pragma once

// The drag that the benchmarks of a node step share.
#include "lab/Session.h"

// count Chebyshev nodes made custom, all four methods: the window's state
// once a node of a generated family has been grabbed.
inline TLabSession DragSession(int count = 50)
{
    TLabSettings settings;
    settings.Family = TFamily::Chebyshev;
    settings.Count = count;
    settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
    TLabSession session(settings);
    session.SetFamily(TFamily::Custom);
    return session;
}

// One node moved back and forth by a little each step, as the mouse does.
struct TNodeWiggle {
    int Node;
    double Offset = 0;

    void Step(TLabSession& session)
    {
        Offset = Offset > 0 ? -0.004 : 0.004;
        const TNode& old = session.CustomNodeList()[static_cast<std::size_t>(Node)];
        Node = session.MoveNode(Node, {old.X + Offset, old.Y + Offset});
    }
};
