#pragma once
// Arms the page preview's e-mail button: the login office as sender, the customer as recipient
// (empty when there is no such customer) and the subject, for statements and estimates.
#include <QString>

class Connection;
class FrmPrintPreview;

// Throws DbError.
void PrepareMailView(Connection& db, FrmPrintPreview& preview, const QString& custCode,
                     const QString& subject);
