#include "app/SeminarCommand.h"

#include "kit/Translations.h"
#include "lab/Orders.h"
#include "lab/SeminarTexts.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

bool WriteOrders(const TLabCommand& command, const TLabSession& session)
{
    std::vector<TMethod> methods;
    for (TMethod method : session.Methods()) {
        if (HasOrder(method)) methods.push_back(method);
    }
    const auto rows = ConvergenceTable(*session.Function(), *session.Sampled(), command.Families, methods, command.MaxCount,
                                       command.Settings.Seed);
    const std::vector<TOrderFit> fits = ConvergenceOrders(rows, session.Sampled()->Domain);
    bool failed = false;
    for (const TOrderFit& fit : fits) {
        if (std::isfinite(fit.Order)) continue;
        std::fprintf(stderr, "%s\n",
                     Printable(QCoreApplication::translate("LabCommand", "--orders: %1 na uzlech %2 nemá řád: %3")
                                   .arg(QString::fromUtf8(MethodName(fit.Method).data(), static_cast<qsizetype>(MethodName(fit.Method).size())),
                                        QString::fromUtf8(FamilyName(fit.Family).data(), static_cast<qsizetype>(FamilyName(fit.Family).size())),
                                        MessageText(fit.Problem))
                                   .toStdString())
                         .c_str());
        failed |= fit.Problem == LabMsg::OrderNodesFailed;
    }
    return WriteOutput(command.Orders, OrdersCsv(fits)) && !failed;
}
