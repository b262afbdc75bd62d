#pragma once

#include <QImage>
#include <QString>

#include <array>

#include "app/table/art/card_faces.h"
#include "app/table/art/symbols.h"
#include "app/table/art/table_backgrounds.h"
#include "core/table/cards.h"

namespace karvolint {

// All pictures of the table: the 393 card images (faces of the seven designs, 21 backs, the
// empty place, the jokers), the backs lying sideways, the table backgrounds, the suit symbols,
// the trump pictures and the arrows. Each is drawn when it is first asked for, at the pixel
// ratio given here, and kept; the face designs also go through the cache folder. Indexes out of
// range are clamped, since they come from settings that a damaged file may hold.
class CardArt {
public:
    // The program passes its data folder + "cache/"; an empty cache folder disables the cache.
    CardArt(QString cacheFolder, qreal pixelRatio, QString deckFolder = DefaultCardDeckFolder());
    CardArt(const CardArt&) = delete;
    CardArt& operator=(const CardArt&) = delete;

    qreal PixelRatio() const { return pixelRatio_; }

    // Card image 0..392.
    const QImage& Card(int imageIndex);
    // The back of setting value 364..384. A value outside that range must not turn into a face,
    // so it is clamped to the backs rather than to the whole picture list.
    const QImage& CardBack(int backImage);
    // The back of setting value 364..384 turned a quarter turn (96 x 71).
    const QImage& TurnedBack(int backImage);
    // Background 0..20, a tile to repeat over the table.
    const QImage& Background(int background);
    // Suit 0..3, or 4 for no trump.
    const QImage& SuitSymbol(int suit);
    const QImage& TrumpPicture(int suit);
    const QImage& Arrow(ArrowDirection direction);

    // Where a face design was taken from; it is loaded on the way if it was not yet.
    FaceOrigin FaceOriginOf(int deckStyle);

private:
    const FaceSet& Faces(int deckStyle);
    const QImage& BackByNumber(int backNumber);

    QString cacheFolder_;
    QString deckFolder_;
    qreal pixelRatio_;
    std::array<FaceSet, kDeckStyles> faces_;
    std::array<FaceOrigin, kDeckStyles> faceOrigins_{};
    std::array<QImage, kBackImages> backs_;
    std::array<QImage, kBackImages> turnedBacks_;
    QImage emptyPlace_;
    std::array<QImage, kBackgrounds> backgrounds_;
    std::array<QImage, kSuitSymbols> suitSymbols_;
    std::array<QImage, kSuitSymbols> trumpPictures_;
    std::array<QImage, kArrows> arrows_;
};

}  // namespace karvolint
