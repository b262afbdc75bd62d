#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <memory>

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

    // Starts loading a face design on a worker thread, so that its faces are ready, or nearly, by
    // the time a deal first shows them. Until they arrive, a design whose rendering is in the cache
    // is waited for (reading it takes milliseconds); one that must be drawn from its SVG deck is
    // drawn with the built-in faces meanwhile, so that no deal stops for the rendering.
    void Prefetch(int deckStyle);
    // Called on this object's thread whenever prefetched faces have arrived, so that what was
    // drawn with the built-in faces can be drawn again.
    void OnFacesArrived(std::function<void()> arrived) { arrived_ = std::move(arrived); }

private:
    // A face design on its way from the worker thread.
    struct LoadedFaces {
        FaceSet faces;
        FaceOrigin origin = FaceOrigin::BuiltIn;
    };
    struct PendingFaces {
        QFutureWatcher<LoadedFaces> watcher;
        // The rendering is in the cache, so waiting for it costs only the reading.
        bool quick = false;
        // The built-in faces of the design, for the time its rendering takes.
        QFuture<FaceSet> standIns;
    };

    const FaceSet& Faces(int deckStyle);
    // Takes over the faces of a prefetched design, waiting for them if they are still on their way.
    void TakePrefetched(int deckStyle);
    const QImage& BackByNumber(int backNumber);

    QString cacheFolder_;
    QString deckFolder_;
    qreal pixelRatio_;
    std::array<FaceSet, kDeckStyles> faces_;
    std::array<FaceOrigin, kDeckStyles> faceOrigins_{};
    std::array<std::unique_ptr<PendingFaces>, kDeckStyles> pending_;
    // The built-in faces that stand in while a design is rendered.
    std::array<FaceSet, kDeckStyles> standIns_;
    std::function<void()> arrived_;
    std::array<QImage, kBackImages> backs_;
    std::array<QImage, kBackImages> turnedBacks_;
    QImage emptyPlace_;
    std::array<QImage, kBackgrounds> backgrounds_;
    std::array<QImage, kSuitSymbols> suitSymbols_;
    std::array<QImage, kSuitSymbols> trumpPictures_;
    std::array<QImage, kArrows> arrows_;
};

}  // namespace karvolint
