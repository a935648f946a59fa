#pragma once
// The statement window's answers to the print run: the options dialog over the window, its
// delete command and query, and the page preview.
#include "print/statements/StatementRun.h"

class FrmPrn_sale;

class StatementWindowRunUi : public StatementRunUi {
public:
    explicit StatementWindowRunUi(FrmPrn_sale& w) : m_w(w) {}
    int askOptions(bool issuedView, bool sample, bool transfer, bool purchase) override;
    void deleteIssued() override;
    void requery() override;
    void focusList() override;
    bool preview(const std::function<void(PrnOutput*)>& draw, const QString& mailCustomer,
                 const QString& subject) override;

private:
    FrmPrn_sale& m_w;
};
