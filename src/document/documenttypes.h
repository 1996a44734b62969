#pragma once

#include <QtGlobal>

namespace lw {

// Document types (HeaderDataTyp::DokTyp) as stored in the files.
constexpr qint32 kDokTypFreieZuordnung = 0;   // "Freie Text-Bild-/Bild-Text-Zuordnung"
constexpr qint32 kDokTypLueckentext = 1;      // the cloze family, by DokUnterTyp
constexpr qint32 kDokTypEinzelfragen = 2;     // "Einzelfragen"
constexpr qint32 kDokTypMultipleChoice = 3;   // "Multiple-Choice-Fragen"
constexpr qint32 kDokTypCluster = 4;          // "Cluster-Übung"
constexpr qint32 kDokTypUeberKreuz = 5;       // "Über-Kreuz-Zuordnung"
constexpr qint32 kDokTypKreuzwortraetsel = 6; // "Kreuzworträtsel"

// Subtypes of the cloze family (HeaderDataTyp::DokUnterTyp with kDokTypLueckentext).
constexpr qint32 kUnterTypLueckentext = 0;              // "Lückentext"
constexpr qint32 kUnterTypTabellarisch = 1;             // "Tabellarische Text-Bild-/..."
constexpr qint32 kUnterTypCTest = 2;                    // "C-Test"
constexpr qint32 kUnterTypLueckentextFalschwoerter = 3; // "Lückentext mit Falschwörtern"
constexpr qint32 kUnterTypCTestFalschwoerter = 4;       // "C-Test mit Falschwörtern"

// Object kinds (ObjDataTyp::Typ). Kinds up to 8 and 20, 21 are authored and stored; the
// others are made by the layouts of the special document types.
constexpr qint32 kTypAbfrageBeschriftung = 0; // "Abfrage-Beschriftung"
constexpr qint32 kTypFixeBeschriftung = 1;    // "Fixe Beschriftung"
constexpr qint32 kTypInfopunkt = 2;           // "Infopunkt"
constexpr qint32 kTypLueckenfeld = 3;         // a gap of a cloze text
constexpr qint32 kTypLink = 4;                // "Link: Externe Verknüpf."
constexpr qint32 kTypDokLink = 5;             // "Dok.: Interne Verknüpf."
constexpr qint32 kTypAbfrageBild = 6;         // "Abfrage-Bild"
constexpr qint32 kTypFixesBild = 7;           // "Fixes Bild"
constexpr qint32 kTypBildLink = 8;            // "Bild-Link"
// The first kind the layouts make; everything from here on is theirs, but for the
// multiple-choice questions.
constexpr qint32 kTypErsterGenerierter = 10;
// Single questions (and the navigation shared with multiple choice).
constexpr qint32 kTypFrageAntwort = 10;      // the answer of a question
constexpr qint32 kTypFrageText = 11;         // the question
constexpr qint32 kTypFrageZurueck = 12;      // "<"
constexpr qint32 kTypFrageVor = 13;          // ">"
constexpr qint32 kTypFrageErste = 14;        // "|<"
constexpr qint32 kTypFrageLetzte = 15;       // ">|"
constexpr qint32 kTypFrageZufall = 16;       // "?"
constexpr qint32 kTypFrageBeschriftung = 17; // "Frage Nr. ... von ..." and "Antwort:"
// Multiple choice.
constexpr qint32 kTypMCFrage = 20;        // a question whose answers the layout lays out
constexpr qint32 kTypMCFrageMitBild = 21; // the same with a question picture
constexpr qint32 kTypMCFrageText = 22;
constexpr qint32 kTypMCFrageBild = 23;
constexpr qint32 kTypMCAntwortBox = 24; // the tick box of an answer
constexpr qint32 kTypMCAntwortText = 25;
constexpr qint32 kTypWeiterButton = 26; // "Weiter"; the "OK" of typed answers too
constexpr qint32 kTypMCAntwortBild = 27;
constexpr qint32 kTypMCInfopunkt = 28;
constexpr qint32 kTypMCLink = 29;
// Cells of a tabular cloze: 30 + the cell kind; query text cells are 34.
constexpr qint32 kTypZelleFixesBild = 31;
constexpr qint32 kTypZelleAbfrageBild = 32;
constexpr qint32 kTypZelleBildLink = 33;
constexpr qint32 kTypZelleAbfrageText = 34;
// Cluster exercises: the cells of the basket table.
constexpr qint32 kTypKorbStatText = 40;
constexpr qint32 kTypKorbText = 41; // a text card
constexpr qint32 kTypKorbStatBild = 42;
constexpr qint32 kTypKorbBild = 43; // a picture card
// Cross-assignments: 50 + the cell kind.
constexpr qint32 kTypKreuzStatText = 50;
constexpr qint32 kTypKreuzText = 51; // a text element
constexpr qint32 kTypKreuzStatBild = 52;
constexpr qint32 kTypKreuzBild = 53;     // a picture element
constexpr qint32 kTypKreuzwortFeld = 60; // a crossword entry field
// The Sline of a cross-assignment element that draws the connector to its partner.
constexpr qint32 kSlineVerbinder = 5;
constexpr qint32 kTypFalschesWort = 90;  // a wrong word of a cloze with wrong words

// Cell kinds (lueckentabellearrtyp::Art) of a tabular cloze.
constexpr qint32 kZelleText = 0;
constexpr qint32 kZelleFixesBild = 1;
constexpr qint32 kZelleAbfrageBild = 2;
constexpr qint32 kZelleBildLink = 3;
constexpr qint32 kZelleAbfrageText = 4;
// Cell kinds of the cluster and cross-assignment tables.
constexpr qint32 kZelleStatText = 0;  // "Stat. Text"
constexpr qint32 kZelleFrageText = 1; // "Abfrage-Text"
constexpr qint32 kZelleStatBild = 2;  // "Stat. Bild"
constexpr qint32 kZelleFrageBild = 3; // "Abfrage-Bild"

} // namespace lw
