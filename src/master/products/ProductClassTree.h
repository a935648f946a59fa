#pragma once
// The three-level product classes (pclass): big (0), medium (1) and small (2) classes with paths
// of 2 + 2 + 4 characters. Small classes are added, renamed and deleted here; the others are read.
#include <QString>
#include <optional>
#include <vector>

class Connection;

struct ClassEntry {
    QString code;  // 4 digits, unique over all levels
    QString name;
    QString fullpath;  // 8 characters
    int listview = 0;
};

// The path prefix a new small class takes when no medium class is chosen.
inline const QString kBaseMediumPrefix = QStringLiteral("0101");

class ProductClassTree {
public:
    explicit ProductClassTree(Connection& db) : m_db(db) {}

    // Classes of one level whose path begins with prefix ("" = all), by name or by path.
    // Throws DbError.
    std::vector<ClassEntry> classes(int level, const QString& prefix, bool byName);
    // The next free class code: one more than the largest 4-digit code of any level.
    QString nextCode();

    // Stores a small class: with an empty code a new class under the path prefix (the code it got
    // is written back), else the name (and listview when given) of that class. An empty name and
    // a failure are told; a name already used by another class is asked about. True when stored.
    bool save(QString& code, const QString& name, const QString& pathPrefix,
              std::optional<int> listview = std::nullopt);
    // Deletes a small class after the question; refused while any product (hidden ones too)
    // belongs to it. True when deleted.
    bool remove(const QString& code);

private:
    Connection& m_db;
};

// The text of a class in a class combo: the class's own part of the path, a blank and the name.
QString classComboText(const ClassEntry& c, int level);
