#pragma once

#include <QByteArray>
#include <QString>

// A .pas file's text. Pascal files from Russian Windows classrooms are often saved in
// Windows-1251; the rest are UTF-8, with or without its mark.
struct SourceText {
    // With its mark, Free Pascal takes a UTF-8 file's strings as Unicode; without it, as
    // bytes.
    enum class Encoding { Utf8, Utf8WithMark, Windows1251 };

    QString text;
    Encoding encoding = Encoding::Utf8;

    static SourceText Decode(const QByteArray& bytes);
    // The length Free Pascal counts in a string literal of this file, as a width in
    // write(s:10) counts it: its bytes in UTF-8 without the mark, else its letters.
    qsizetype Length(const QString& text) const;
};
