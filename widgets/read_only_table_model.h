#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

class TextWidths;

// A table that the user reads and never edits: headings, cells as text, numbers aligned right
// and text left. What a row holds, and how many there are, is the subclass's.
class ReadOnlyTableModel : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadOnlyTableModel)

public:
    // `text_column` is the one column of text; the others hold numbers.
    ReadOnlyTableModel(QStringList headings, int text_column, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const final;
    int columnCount(const QModelIndex& parent = {}) const final;
    QVariant data(const QModelIndex& index, int role) const final;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const final;

    // The rows that may hold the widest texts of `column`, for a view to measure in place of
    // all; nothing where it measures the rows as Qt does.
    virtual std::optional<std::vector<int>> widest_rows(int column, const TextWidths& widths) const;

protected:
    virtual std::size_t row_count() const = 0;
    virtual QString cell_text(std::size_t row, int column) const = 0;

private:
    QStringList headings_;
    int text_column_;
};
