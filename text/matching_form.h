#pragma once

#include <QString>

#include <string_view>

// Names are matched in one form: canonically equivalent text (an accented letter, or a letter
// and its combining mark; a Devanagari letter with nukta, or the two code points) reads the
// same, and so does text that differs only in case, letters that fold to several included
// ("STRASSE" and "Straße"). Qt's own case folding is simple, one code point for one, so the
// letters that fold to several are mapped through their full upper case first.
QString matching_form(const QString& text);

// Appends the matching form of the UTF-8 bytes `utf8` to `out`; ASCII, the common case, without
// making a text of it first. Bytes that are not UTF-8 read as U+FFFD.
void append_matching_form(QString& out, std::string_view utf8);
