/*
 * Presents a line edit as an editable text field, reading each answer from the widget when asked.
 * interface_cast hands out the text and editing interfaces through which the selection, cursor,
 * geometry and editing calls arrive. Offsets count UTF-16 units of the entry's text, and a range
 * excludes its end. A line edit has at most one selection, numbered 0, and requests for another
 * number change nothing. Deleting and inserting both go through replaceText, which holds their
 * read-only check and the clamping.
 */
#include "widgets/accessible_entry.h"

#include "widgets/accessibility.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

AccessibleEntry::AccessibleEntry(QLineEdit* entry)
    : QAccessibleWidget(entry, QAccessible::EditableText)
{
}

QLineEdit* AccessibleEntry::entry() const
{
    return static_cast<QLineEdit*>(widget());
}

QString AccessibleEntry::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // The text field of a combo box is named as the box is.
        if (entry()->accessibleName().isEmpty()) {
            if (auto* box = qobject_cast<QComboBox*>(entry()->parentWidget()))
                return box->accessibleName();
        }
        return entry()->accessibleName();
    case QAccessible::Value:
        return entry()->text();
    default:
        return QAccessibleWidget::text(t);
    }
}

void AccessibleEntry::setText(QAccessible::Text t, const QString& text)
{
    // A read-only entry, or a kind of text other than the value, is left to the base class.
    if (t == QAccessible::Value && !entry()->isReadOnly())
        entry()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State AccessibleEntry::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = has_keyboard_focus(entry());
    state.editable = !entry()->isReadOnly();
    state.readOnly = entry()->isReadOnly();
    state.selectableText = true;
    return state;
}

// Each cast comes before the conversion to void*, because the base classes may lie at different
// addresses within the object and the caller casts the pointer straight back to the interface it
// asked for.
void* AccessibleEntry::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void AccessibleEntry::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !entry()->hasSelectedText())
        return;
    *startOffset = entry()->selectionStart();
    *endOffset = entry()->selectionEnd();
}

int AccessibleEntry::selectionCount() const
{
    return entry()->hasSelectedText() ? 1 : 0;
}

// With a single selection to hold, adding one replaces the current one.
void AccessibleEntry::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleEntry::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        entry()->deselect();
}

void AccessibleEntry::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length: offsets 2 and 5 select 3 units from 2.
    if (selectionIndex == 0)
        entry()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleEntry::cursorPosition() const
{
    return entry()->cursorPosition();
}

void AccessibleEntry::setCursorPosition(int position)
{
    entry()->setCursorPosition(position);
}

QString AccessibleEntry::text(int startOffset, int endOffset) const
{
    const QString all = entry()->text();
    // A negative or too large end means the end of the text: for "Coffee", 2 and -1 give "ffee".
    if (endOffset < 0 || endOffset > all.size())
        endOffset = static_cast<int>(all.size());
    if (startOffset < 0 || startOffset > endOffset)
        return {};
    return all.mid(startOffset, endOffset - startOffset);
}

int AccessibleEntry::characterCount() const
{
    return static_cast<int>(entry()->text().size());
}

QRect AccessibleEntry::characterRect(int offset) const
{
    // Where the text starts unscrolled; the line edit keeps its scrolling to itself.
    const QString all = entry()->text();
    // The offset just past the last character is a valid cursor position but has no character to
    // measure.
    if (offset < 0 || offset >= all.size())
        return {};
    const QFontMetrics metrics = entry()->fontMetrics();
    const QRect contents = entry()->contentsRect().marginsRemoved(entry()->textMargins());
    const int left = contents.left() + 2 + metrics.horizontalAdvance(all.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(all.at(offset)),
                      contents.height());
    // Only the corner is mapped to the screen, as the size stays the same; offsetAtPoint maps the
    // other way.
    return {entry()->mapToGlobal(local.topLeft()), local.size()};
}

int AccessibleEntry::offsetAtPoint(const QPoint& point) const
{
    return entry()->cursorPositionAt(entry()->mapFromGlobal(point));
}

void AccessibleEntry::scrollToSubstring(int /*startIndex*/, int endIndex)
{
    // A line edit scrolls to keep its cursor in view, so moving the cursor brings the end of the
    // range into sight.
    entry()->setCursorPosition(endIndex);
}

QString AccessibleEntry::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    // The whole text is one run of the entry's own look.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleEntry::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void AccessibleEntry::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void AccessibleEntry::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (entry()->isReadOnly())
        return;
    QString all = entry()->text();
    // The start is clamped first because it is the lower bound for the end, which keeps the length
    // from going negative. In a text of 6, offsets 4 and 99 become 4 and 6, while 4 and 2 become 4
    // and 4, a plain insertion.
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    // setText replaces the whole content, so the undo history is cleared and the cursor goes to
    // the end.
    entry()->setText(all.replace(startOffset, endOffset - startOffset, text));
}
