#pragma once
// Texts of a streamed query's column made once rather than once per row: a column whose value
// repeats from row to row (rows ordered by it), or one of few distinct values over many rows.
// The rows share the one QString.
#include <QByteArrayView>
#include <QString>
#include <string>
#include <unordered_map>

class RepeatedText {
public:
    const QString& operator()(QByteArrayView utf8) {
        if (!m_made || utf8 != QByteArrayView(m_utf8.data(), qsizetype(m_utf8.size()))) {
            m_utf8.assign(utf8.data(), size_t(utf8.size()));
            m_text = QString::fromUtf8(utf8);
            m_made = true;
        }
        return m_text;
    }

private:
    std::string m_utf8;
    QString m_text;
    bool m_made = false;
};

class KnownTexts {
public:
    const QString& operator()(QByteArrayView utf8) {
        m_key.assign(utf8.data(), size_t(utf8.size()));
        auto [it, added] = m_texts.try_emplace(m_key);
        if (added) it->second = QString::fromUtf8(utf8);
        return it->second;
    }

private:
    std::unordered_map<std::string, QString> m_texts;
    std::string m_key;
};
