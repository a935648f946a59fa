#pragma once
// The ways a statement fails, and the statements a failure loop tries: a loop that runs every n
// is needed once for each way of failing and kind of operation; the others take the first and
// last few n and a sample between them drawn by a fixed seed (the same n on every run).
#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/FaultInjector.h"

struct FailureModel {
    FaultInjector::Mode mode;
    const char* word;
};

// Interrupted with its transaction, refused with the transaction left open, refused from then on
// as on a full disk.
inline constexpr FailureModel kFailureModels[] = {{FaultInjector::Mode::Interrupt, "interrupted"},
                                                  {FaultInjector::Mode::StaysOpen, "refused"},
                                                  {FaultInjector::Mode::Persistent, "disk full"}};

// The seed of every sampled loop.
inline constexpr unsigned kSampleSeed = 20261219;

// Moves up to sample of between, drawn by random, to tries.
inline void drawBetween(std::vector<int>& between, int sample, std::mt19937& random,
                        std::vector<int>& tries) {
    for (int k = 0; k < sample && !between.empty(); ++k) {
        std::uniform_int_distribution<std::size_t> pick(0, between.size() - 1);
        const std::size_t i = pick(random);
        tries.push_back(between[i]);
        between.erase(between.begin() + std::ptrdiff_t(i));
    }
}

// Of the statements 1..total: the first edge, the last edge and sample more between them drawn by
// the seed, in order, each once.
inline std::vector<int> statementsToTry(int total, int edge, int sample, unsigned seed = kSampleSeed) {
    std::vector<int> tries;
    if (total <= 0) return tries;
    std::vector<int> between;
    for (int n = 1; n <= total; ++n) {
        if (n <= edge || n > total - edge)
            tries.push_back(n);
        else
            between.push_back(n);
    }
    std::mt19937 random(seed);
    drawBetween(between, sample, random, tries);
    std::sort(tries.begin(), tries.end());
    return tries;
}

// The kind of a statement: its text with its quoted names, its string and its numbers left out,
// so that the same statement on each table (or for each row) is one kind.
inline QString statementKind(const QString& text) {
    QString kind;
    kind.reserve(text.size());
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote) {
                if (i + 1 < text.size() && text[i + 1] == quote)
                    ++i;  // a doubled quote inside
                else
                    quote = QChar();
            }
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            quote = c;
            kind += QLatin1Char('?');
        } else if (c.isDigit()) {
            if (kind.isEmpty() || kind.back() != QLatin1Char('#')) kind += QLatin1Char('#');
        } else {
            kind += c;
        }
    }
    return kind;
}

// Of the statements texts (in the order they ran, n from 1): the first and the last of each kind
// always, and up to sample more of each kind between them drawn by the seed (the same n on every
// run); in order, each once.
inline std::vector<int> statementsOfEachKind(const QStringList& texts, int sample,
                                             unsigned seed = kSampleSeed) {
    QHash<QString, std::vector<int>> kinds;
    QStringList order;  // the kinds as they first came: the draws do not hang on the hash's order
    for (int n = 1; n <= int(texts.size()); ++n) {
        const QString kind = statementKind(texts[n - 1]);
        std::vector<int>& of = kinds[kind];
        if (of.empty()) order << kind;
        of.push_back(n);
    }
    std::vector<int> tries;
    std::mt19937 random(seed);
    for (const QString& kind : order) {
        const std::vector<int>& of = kinds[kind];
        tries.push_back(of.front());
        if (of.size() > 1) tries.push_back(of.back());
        std::vector<int> between;
        if (of.size() > 2) between.assign(of.begin() + 1, of.end() - 1);
        drawBetween(between, sample, random, tries);
    }
    std::sort(tries.begin(), tries.end());
    return tries;
}

// The n of tries as one line ("1 2 5 ..."), for a failure's message.
inline std::string triesText(const std::vector<int>& tries) {
    std::string out;
    for (const int n : tries) out += (out.empty() ? "" : " ") + std::to_string(n);
    return out;
}

// The texts of the statements the operation runs (none of them failing), in order.
inline QStringList statementsSeen(Connection* db, FaultInjector::Scope scope,
                                  const std::function<void()>& operation) {
    FaultInjector counting(db, 0, scope);
    operation();
    return counting.seen();
}
inline int countStatements(Connection* db, FaultInjector::Scope scope,
                           const std::function<void()>& operation) {
    return int(statementsSeen(db, scope, operation).size());
}
// The n of the last COMMIT among texts (0 when there is none): a statement after it fails once
// the work is in the books.
inline int lastCommit(const QStringList& texts) {
    for (int i = int(texts.size()) - 1; i >= 0; --i)
        if (texts[i].startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive)) return i + 1;
    return 0;
}

// Runs the operation once for each n of tries with its n-th statement failing, checked(n, the
// statement) after each; a try whose run does not come to its n fails the test and ends the loop
// (answering -1). Then once more without a failure: answers that run's statements.
inline int failChosenStatements(Connection* db, FaultInjector::Scope scope,
                                const std::function<void()>& operation,
                                const std::function<void(int n, const QString& statement)>& checked,
                                const std::vector<int>& tries,
                                FaultInjector::Mode mode = FaultInjector::Mode::Interrupt) {
    for (const int n : tries) {
        QString statement;
        {
            FaultInjector injector(db, n, scope, QString(), mode);
            operation();
            statement = injector.failedStatement();
        }
        if (statement.isEmpty()) {  // the books may hold its work now: no further try means anything
            ADD_FAILURE() << "the run did not come to statement " << n;
            return -1;
        }
        checked(n, statement);
    }
    return countStatements(db, scope, operation);
}

// Every n in turn (the loop of its kind), or the tries statementsToTry(total, edge, sample) of a
// total counted before; answers as failEachStatementInTurn does.
struct FailureRuns {
    int total = 0;  // 0: every n until a run goes through
    int edge = 3;
    int sample = 6;

    int run(Connection* db, FaultInjector::Scope scope, const std::function<void()>& operation,
            const std::function<void(int n, const QString& statement)>& checked,
            FaultInjector::Mode mode) const {
        if (total <= 0) return failEachStatementInTurn(db, scope, operation, checked, 3000, mode);
        return failChosenStatements(db, scope, operation, checked, statementsToTry(total, edge, sample),
                                    mode);
    }
    // How many runs it makes (with the last one without a failure).
    int runs(int statements) const {
        return (total <= 0 ? statements : int(statementsToTry(total, edge, sample).size())) + 1;
    }
};
