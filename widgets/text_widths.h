#pragma once

#include <QFontMetricsF>
#include <QStringView>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// How wide texts stand in a font, their characters' advances added up: quick enough for every row
// of a large table. Exact for texts the font neither kerns nor shapes, such as numbers; for
// others close enough to pick out the few that may be the widest, which are then measured.
class TextWidths {
public:
    explicit TextWidths(const QFont& font);

    qreal of(QStringView text) const;
    // Of ASCII text, such as a number's.
    qreal of_ascii(std::string_view text) const;
    qreal of_number(std::int64_t number) const;
    // Of a stored real as shown (format_real).
    qreal of_real(double value) const;
    // Whether the ten digits are equally wide, as most fonts' are: numbers of as many digits,
    // and the same sign, are then as wide.
    bool digits_alike() const { return digits_alike_; }

private:
    QFontMetricsF metrics_;
    std::array<qreal, 128> ascii_{};
    bool digits_alike_ = true;
};

// The rows that may hold the widest texts of a column of one kind, by TextWidths: the few widest
// offered, ties kept in the order offered.
class WidestRows {
public:
    void offer(int row, qreal width);
    // Adds the rows kept to `rows`.
    void add_to(std::vector<int>& rows) const;

private:
    struct Offered {
        qreal width;
        int row;
    };
    static constexpr std::size_t kept = 4;
    std::array<Offered, kept> widest_{};
    std::size_t count_ = 0;
};
