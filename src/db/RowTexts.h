#pragma once
// Texts of a streamed query's column made once rather than once per row: a column whose value
// repeats from row to row (rows ordered by it), or one of few distinct values over many rows.
// The rows share the one QString.
#include <QByteArrayView>
#include <QString>
#include <string>
#include <string_view>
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
        // looked up by the bytes themselves: a key is made only for a text not seen before
        const std::string_view key(utf8.data(), size_t(utf8.size()));
        if (const auto it = m_texts.find(key); it != m_texts.end()) return it->second;
        return m_texts.emplace(std::string(key), QString::fromUtf8(utf8)).first->second;
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
};
