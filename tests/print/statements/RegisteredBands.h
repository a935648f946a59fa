#pragma once
// Band sets registered for some kinds while a test runs; the program's layouts come back after it.
#include <functional>
#include <memory>
#include <vector>

#include "print/statements/StatementBands.h"

class SilentBands : public StatementBandSet {
public:
    void pageHeader(StatementPrintState&, const StatementHeaderTexts&) override {}
    void detailLine(StatementPrintState&, const StatementRow&) override {}
    void pageFooter(StatementPrintState&, double, double) override {}
};

struct RegisteredBands {
    std::vector<int> kinds;
    std::vector<StatementBandFactory> before;
    explicit RegisteredBands(std::vector<int> k, StatementBandFactory make = {}) : kinds(std::move(k)) {
        if (!make) make = [] { return std::make_unique<SilentBands>(); };
        for (int kind : kinds) {
            before.push_back(statementBandFactory(kind));
            registerStatementBands(kind, make);
        }
    }
    ~RegisteredBands() {
        for (size_t i = 0; i < kinds.size(); ++i) registerStatementBands(kinds[i], before[i]);
    }
    RegisteredBands(const RegisteredBands&) = delete;
    RegisteredBands& operator=(const RegisteredBands&) = delete;
    static std::vector<int> all() {
        std::vector<int> v;
        for (int i = 0; i <= 31; ++i) v.push_back(i);
        return v;
    }
};
