#pragma once
// A small profile-file (INI) reader and writer: sections and keys kept in file order,
// looked up without regard to case as the Windows profile calls do. Files are written in
// UTF-8; a file that is not valid UTF-8 is read as CP949 (files of older versions).
#include <QString>
#include <QStringList>
#include <vector>

class IniFile {
public:
    IniFile() = default;
    // Reads path when it exists; a missing file gives an empty profile.
    explicit IniFile(const QString& path);

    QString path() const { return path_; }
    // True when the file existed and was read.
    bool loaded() const { return loaded_; }
    // Reads the file again, dropping unsaved changes. False when it cannot be read.
    bool reload();

    // The value of section/key, trimmed, with a pair of enclosing double quotes removed; def when missing.
    QString value(const QString& section, const QString& key, const QString& def = QString()) const;
    bool contains(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    void removeSection(const QString& section);
    void removeKey(const QString& section, const QString& key);
    bool isModified() const { return modified_; }

    // Writes the whole profile (UTF-8), creating the folder when missing. False on failure.
    bool save();
    bool saveAs(const QString& path);

    // The profile as file text (lines ended by CR LF).
    QString toText() const;
    // Parses file text (any line ends).
    void parseText(const QString& text);

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;

    QString path_;
    std::vector<Section> sections_;
    bool loaded_ = false;
    bool modified_ = false;
};
