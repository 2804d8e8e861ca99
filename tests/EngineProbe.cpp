// Reads "formula x" lines and prints each value as the engine gives it, as
// the hex digits of its bits, or the message: for tests that compare the
// engine with an independent reference.
#include "expr/Evaluate.h"
#include "expr/Variables.h"
#include "kit/FloatFault.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string formula, x;
        fields >> formula >> x;
        VarX = std::strtod(x.c_str(), nullptr);
        std::string error;
        try {
            const double value = EvaluateExpression(formula, error);
            if (error.empty()) std::printf("%016" PRIx64 "\n", std::bit_cast<std::uint64_t>(value));
            else std::printf("message %s\n", error.c_str());
        } catch (const EFloatFault& fault) {
            std::printf("fault %s\n", FloatFaultText(fault.Kind()));
        }
    }
}
