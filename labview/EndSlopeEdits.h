#pragma once

#include "lab/Session.h"

#include <QWidget>

class QLabel;
class QLineEdit;

// The clamped spline's end slopes typed by hand: S'(x₀) and S'(xₙ₋₁), decimal
// comma or point, the text kept for the worked solution. An empty box takes
// f' there, which its placeholder shows; without f both are needed.
class TEndSlopeEdits : public QWidget {
    Q_OBJECT
public:
    explicit TEndSlopeEdits(const TLabSession& session, QWidget* parent = nullptr);

    // The slopes typed: those that are numbers; a box that holds no number
    // says so beside it and counts as empty.
    TSlopeChoice Slopes();
    // The placeholders from the session: f' at its outer nodes, or "needed".
    void Refresh();

    QLineEdit* FirstEdit = nullptr;
    QLineEdit* LastEdit = nullptr;
    QLabel* Message = nullptr;

signals:
    void Edited();

private:
    const TLabSession& session_;
};
