#pragma once

#include <QByteArray>
#include <QString>

// A .pas file's text. Pascal files from Russian Windows classrooms are often saved in
// Windows-1251; the rest are UTF-8, with or without its mark.
struct SourceText {
    enum class Encoding { Utf8, Windows1251 };

    QString text;
    Encoding encoding = Encoding::Utf8;

    static SourceText Decode(const QByteArray& bytes);
    // The bytes Free Pascal counts in `text` as this file spells it: a width in write(s:10)
    // counts them.
    qsizetype Bytes(const QString& text) const;
};
