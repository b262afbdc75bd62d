#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

#include "core/table/cards.h"

namespace karvolint {

// One face design: the 52 faces in card-code order, then the design's joker.
using FaceSet = std::vector<QImage>;
inline constexpr int kJokerInFaceSet = kDeckSize;
inline constexpr int kFaceSetSize = kDeckSize + 1;

// Where the faces of a design came from.
enum class FaceOrigin { Cache, Svg, BuiltIn };

// The folder where the card-deck package installs its SVG decks.
QString DefaultCardDeckFolder();

// The SVG deck file that a design (0..6) is drawn from, or an empty string when none of the
// design's decks is in the folder.
QString FaceDeckPath(const QString& deckFolder, int deckStyle);

// Renders the 53 faces of one SVG deck; empty when the file cannot be read or lacks a card.
FaceSet RenderSvgFaces(const QString& svgPath, qreal pixelRatio);

// Faces of a design from the cache folder when a valid rendering of the same deck file at the
// same pixel ratio is there; else rendered from the deck and stored in the cache; else the
// built-in faces. An empty cache folder means no cache.
FaceSet LoadFaceDesign(const QString& deckFolder, const QString& cacheFolder, int deckStyle, qreal pixelRatio,
                       FaceOrigin* origin = nullptr);

// Drawing a design from its SVG deck holds the parsed deck and everything its paths cache for a
// while, some twenty megabytes; once the program names itself here, a design missing from the
// cache is drawn by a short-lived copy of the program started with kDrawFacesArgument, which
// stores it in the cache and exits, so that the window's own memory never holds the deck. Without
// a program (the tests), or when the copy cannot start, the design is drawn in this process.
void SetFaceDrawingProgram(const QString& program);
inline constexpr const char* kDrawFacesArgument = "--draw-faces";
// The copy's work: `arguments` are the deck folder, the cache folder, the design and the pixel
// ratio; the design is drawn into the cache. 0 when the cache holds it afterwards, 1 otherwise.
int DrawFacesIntoCache(const QStringList& arguments);

}  // namespace karvolint
