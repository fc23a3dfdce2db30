#pragma once

#include <QStringView>

#include <string>

// The Latin key of a text: how it sounds, written in plain Latin letters, so that a name kept in
// Devanagari or Tamil is found from its Latin spelling as a cashier types it ("paneer", "paner"
// and "panir" for पनीर), and from the commonest slips in its own script ("चिनी" for चीनी,
// "சக்கரை" for சர்க்கரை).
//
// Devanagari and Tamil letters are written as ISO 15919 writes them, with its marks left off;
// Latin letters lose their accents. Then both sides fold alike:
// - long and short vowels are one, and e and i, o and u (ā/aa/a, ī/ee/ii/i, e, ū/oo/uu/u, o);
// - a letter doubled is one (atta, ata);
// - an aspirate is its plain letter (kh, gh, ch, jh, th, dh, ph, bh, sh), and f is p, z is j,
//   q is k, w is v, zh (Tamil ழ) is l;
// - a Devanagari consonant's inherent vowel is dropped at the end of a word (पनीर: panir), and
//   the nasal sign is m before p, b or m and n elsewhere;
// - in Tamil, ர் before a doubled consonant is dropped, as it is spoken (சர்க்கரை: sakarai).
// Anything but letters and digits parts words, as one space.
std::string latin_key(QStringView text);

// Whether `text` holds a Devanagari or a Tamil letter: a name whose key finds it.
bool has_indic_letters(QStringView text);
