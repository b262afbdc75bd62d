#include "app/table/art/card_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/table/art/card_backs.h"

namespace karvolint {

namespace {

// Screens report ratios from 1 to 3 or so; anything outside a sane range, or not a number at
// all, is drawn at the plain ratio rather than as a huge or empty image.
qreal SaneRatio(qreal ratio)
{
    return std::isfinite(ratio) && ratio >= 0.5 ? std::min<qreal>(ratio, 4.0) : 1.0;
}

template <typename Paint>
const QImage& Once(QImage& slot, Paint paint)
{
    if (slot.isNull())
        slot = paint();
    return slot;
}

}  // namespace

CardArt::CardArt(QString cacheFolder, qreal pixelRatio, QString deckFolder)
    : cacheFolder_(std::move(cacheFolder)),
      deckFolder_(std::move(deckFolder)),
      pixelRatio_(SaneRatio(pixelRatio))
{
}

const FaceSet& CardArt::Faces(int deckStyle)
{
    deckStyle = std::clamp(deckStyle, 0, kDeckStyles - 1);
    FaceSet& faces = faces_[std::size_t(deckStyle)];
    if (faces.empty())
        faces = LoadFaceDesign(deckFolder_, cacheFolder_, deckStyle, pixelRatio_,
                               &faceOrigins_[std::size_t(deckStyle)]);
    return faces;
}

FaceOrigin CardArt::FaceOriginOf(int deckStyle)
{
    Faces(deckStyle);
    return faceOrigins_[std::size_t(std::clamp(deckStyle, 0, kDeckStyles - 1))];
}

const QImage& CardArt::BackByNumber(int backNumber)
{
    backNumber = std::clamp(backNumber, 0, kBackImages - 1);
    return Once(backs_[std::size_t(backNumber)], [&] { return PaintCardBack(backNumber, pixelRatio_); });
}

const QImage& CardArt::Card(int imageIndex)
{
    imageIndex = std::clamp(imageIndex, 0, kCardImages - 1);
    if (imageIndex < kFirstBackImageIndex)
        return Faces(imageIndex / kDeckSize)[std::size_t(imageIndex % kDeckSize)];
    if (imageIndex < kEmptyPlaceImage)
        return BackByNumber(imageIndex - kFirstBackImageIndex);
    if (imageIndex == kEmptyPlaceImage)
        return Once(emptyPlace_, [&] { return PaintEmptyPlace(pixelRatio_); });
    return Faces(imageIndex - kFirstJokerImage)[kJokerInFaceSet];
}

const QImage& CardArt::CardBack(int backImage)
{
    return BackByNumber(backImage - kFirstBackImageIndex);
}

const QImage& CardArt::TurnedBack(int backImage)
{
    const int backNumber = std::clamp(backImage - kFirstBackImageIndex, 0, kBackImages - 1);
    return Once(turnedBacks_[std::size_t(backNumber)], [&] { return TurnBack(BackByNumber(backNumber)); });
}

const QImage& CardArt::Background(int background)
{
    background = std::clamp(background, 0, kBackgrounds - 1);
    return Once(backgrounds_[std::size_t(background)],
                [&] { return PaintTableBackground(background, pixelRatio_); });
}

const QImage& CardArt::SuitSymbol(int suit)
{
    suit = std::clamp(suit, 0, kSuitSymbols - 1);
    return Once(suitSymbols_[std::size_t(suit)], [&] { return PaintSuitSymbol(suit, pixelRatio_); });
}

const QImage& CardArt::TrumpPicture(int suit)
{
    suit = std::clamp(suit, 0, kSuitSymbols - 1);
    return Once(trumpPictures_[std::size_t(suit)], [&] { return PaintTrumpPicture(suit, pixelRatio_); });
}

const QImage& CardArt::Arrow(ArrowDirection direction)
{
    const int index = std::clamp(static_cast<int>(direction), 0, kArrows - 1);
    return Once(arrows_[std::size_t(index)], [&] { return PaintArrow(direction, pixelRatio_); });
}

}  // namespace karvolint
