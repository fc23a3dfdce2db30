#pragma once

#include <QString>

#include <string>

// Text from the file or the keyboard, made fit to stand beside the program's own: whatever it
// holds, it cannot start a line, move the text after it or pass for another name.

// `text` with each control character and line or paragraph separator shown as a visible mark,
// one code point for one, so that widths and cuts count as before: the C0 controls, DEL and
// the line breaks as their symbols (␊, ␉, ␡, ␤), the C1 controls as U+FFFD.
QString with_visible_controls(const QString& text);

// `text` with its controls shown as above, and the invisible formatting characters that could
// make two names look alike or reorder the text around them (zero-width spaces, byte order
// marks, the directional marks and controls) shown as their code: "Tea‹U+200B›". The joiners
// that scripts and emoji need are kept.
QString with_visible_formatting(const QString& text);

// `text` kept to itself where it holds right-to-left letters or directional controls: between
// FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, which end whatever it opened, so that it
// cannot reorder what stands after it. Isolates it leaves open are closed; one it closes
// without opening shows as U+FFFD. Other text is returned as it is.
QString isolated(const QString& text);

// What a person typed or stored, quoted in a message: `isolated(with_visible_formatting(text))`
// between straight double quotes, so that spaces at its ends show too.
QString quoted(const QString& text);

// For standard error: `text` as one line in which nothing acts on the terminal or the text around
// it: C0 and C1 controls, DEL, line and paragraph separators, invisible formatting characters (the
// directional controls among them) and bytes that are not UTF-8 appear escaped, as \x1b,
// \u009b or \u202e.
std::string printable_line(const std::string& text);
