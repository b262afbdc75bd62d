#include "app/table/art/card_art.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/table/art/background_cache.h"
#include "app/table/art/card_backs.h"
#include "app/table/art/face_cache.h"
#include "app/table/art/plain_faces.h"

namespace karvolint {

namespace {

// Screens report ratios from 1 to 3 or so; anything outside a sane range, or not a number at
// all, is drawn at the plain ratio rather than as a huge or empty image.
qreal SaneRatio(qreal ratio)
{
    // For example, 1.5 stays 1.5, 6 becomes 4, and 0.2, an infinity or NaN becomes 1.
    return std::isfinite(ratio) && ratio >= 0.5 ? std::min<qreal>(ratio, 4.0) : 1.0;
}

// Paints into the slot only while it is null, so a painter that returns a null image is simply
// called again next time. The reference returned points into a member of the CardArt and lives as
// long as it does.
template <typename Paint>
const QImage& Once(QImage& slot, Paint paint)
{
    if (slot.isNull())
        slot = paint();
    return slot;
}

// Rendering a design from its SVG deck leaves tens of megabytes of freed parsing and drawing
// memory in the heap; it goes back to the system rather than stay with the program.
void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    // Asks glibc to give free heap memory back to the system, keeping no extra pad.
    malloc_trim(0);
#endif
}

}  // namespace

CardArt::CardArt(QString cacheFolder, qreal pixelRatio, QString deckFolder)
    : cacheFolder_(std::move(cacheFolder)),
      deckFolder_(std::move(deckFolder)),
      pixelRatio_(SaneRatio(pixelRatio))
{
}

void CardArt::Prefetch(int deckStyle)
{
    deckStyle = std::clamp(deckStyle, 0, kDeckStyles - 1);
    const auto style = std::size_t(deckStyle);
    // Either loaded already or already on its way: a second Prefetch starts no second worker.
    if (!faces_[style].empty() || pending_[style])
        return;
    auto pending = std::make_unique<PendingFaces>();
    const QString deck = FaceDeckPath(deckFolder_, deckStyle);
    pending->quick = deck.isEmpty() ||
                     (!cacheFolder_.isEmpty() && QFileInfo::exists(FaceCacheFile(
                                                     cacheFolder_, deckStyle, QFileInfo(deck), pixelRatio_)));
    // Faces or FaceOriginOf may already have taken the result on demand and emptied the slot,
    // which is why the handler checks pending_ before taking anything.
    QObject::connect(&pending->watcher, &QFutureWatcherBase::finished, [this, style] {
        if (!pending_[style])
            return;
        TakePrefetched(int(style));
        if (arrived_)
            arrived_();
    });
    // The plain faces that stand in while the design is drawn are painted on a worker as well,
    // so that the deal finds them ready rather than stop for them.
    if (!pending->quick)
        pending->standIns = QtConcurrent::run(
            [deckStyle, ratio = pixelRatio_] { return PaintBuiltInFaces(deckStyle, ratio); });
    // The worker captures copies of the folders, style and ratio rather than this, so it reads no
    // member while this thread goes on using them.
    pending->watcher.setFuture(QtConcurrent::run(
        [deckFolder = deckFolder_, cacheFolder = cacheFolder_, deckStyle, ratio = pixelRatio_] {
            LoadedFaces loaded;
            loaded.faces = LoadFaceDesign(deckFolder, cacheFolder, deckStyle, ratio, &loaded.origin);
            // Giving the memory back takes tens of milliseconds, which the worker spends.
            if (loaded.origin == FaceOrigin::Svg)
                ReturnFreedMemory();
            return loaded;
        }));
    pending_[style] = std::move(pending);
}

void CardArt::TakePrefetched(int deckStyle)
{
    const auto style = std::size_t(deckStyle);
    // Moving the entry out empties the slot at once, so a finished handler that fires later finds
    // nothing to take. The watcher is destroyed together with the entry at the end of this scope.
    const std::unique_ptr<PendingFaces> pending = std::move(pending_[style]);
    // result() blocks until the worker is done; for a quick design this call is the whole wait.
    LoadedFaces loaded = pending->watcher.future().result();
    faces_[style] = std::move(loaded.faces);
    faceOrigins_[style] = loaded.origin;
    standIns_[style].clear();
}

const FaceSet& CardArt::Faces(int deckStyle)
{
    deckStyle = std::clamp(deckStyle, 0, kDeckStyles - 1);
    const auto style = std::size_t(deckStyle);
    if (!faces_[style].empty())
        return faces_[style];
    if (PendingFaces* pending = pending_[style].get()) {
        if (!pending->quick && !pending->watcher.isFinished()) {
            if (standIns_[style].empty())
                standIns_[style] = pending->standIns.result();
            return standIns_[style];
        }
        // The design is quick or already finished, so it is taken now, waiting for a quick one if
        // need be.
        TakePrefetched(deckStyle);
        return faces_[style];
    }
    // The design was never prefetched, so it is loaded here on the calling thread and its origin
    // is recorded.
    faces_[style] = LoadFaceDesign(deckFolder_, cacheFolder_, deckStyle, pixelRatio_, &faceOrigins_[style]);
    if (faceOrigins_[style] == FaceOrigin::Svg)
        ReturnFreedMemory();
    return faces_[style];
}

FaceOrigin CardArt::FaceOriginOf(int deckStyle)
{
    deckStyle = std::clamp(deckStyle, 0, kDeckStyles - 1);
    if (pending_[std::size_t(deckStyle)])
        TakePrefetched(deckStyle);
    Faces(deckStyle);
    return faceOrigins_[std::size_t(deckStyle)];
}

const QImage& CardArt::BackByNumber(int backNumber)
{
    backNumber = std::clamp(backNumber, 0, kBackImages - 1);
    return Once(backs_[std::size_t(backNumber)], [&] { return PaintCardBack(backNumber, pixelRatio_); });
}

const QImage& CardArt::Card(int imageIndex)
{
    imageIndex = std::clamp(imageIndex, 0, kCardImages - 1);
    // Faces come first, kDeckSize images per design in design order, so index i is card i %
    // kDeckSize of design i / kDeckSize.
    if (imageIndex < kFirstBackImageIndex)
        return Faces(imageIndex / kDeckSize)[std::size_t(imageIndex % kDeckSize)];
    // Indexes from kFirstBackImageIndex up to kEmptyPlaceImage are the backs, renumbered from 0.
    if (imageIndex < kEmptyPlaceImage)
        return BackByNumber(imageIndex - kFirstBackImageIndex);
    if (imageIndex == kEmptyPlaceImage)
        return Once(emptyPlace_, [&] { return PaintEmptyPlace(pixelRatio_); });
    // Past the empty place come the jokers, one per design, each taken from its own design's face
    // set; Faces clamps the design number.
    return Faces(imageIndex - kFirstJokerImage)[kJokerInFaceSet];
}

const QImage& CardArt::CardBack(int backImage)
{
    // Nothing is clamped here; BackByNumber clamps the difference, so a value below the backs
    // gives back 0 and never a face.
    return BackByNumber(backImage - kFirstBackImageIndex);
}

const QImage& CardArt::TurnedBack(int backImage)
{
    const int backNumber = std::clamp(backImage - kFirstBackImageIndex, 0, kBackImages - 1);
    // The upright back is painted first if it is not yet, then turned and kept in a slot of its
    // own.
    return Once(turnedBacks_[std::size_t(backNumber)], [&] { return TurnBack(BackByNumber(backNumber)); });
}

const QImage& CardArt::Background(int background)
{
    background = std::clamp(background, 0, kBackgrounds - 1);
    // Unlike the other pictures, a background goes through the tile cache on disk before it is
    // kept here.
    return Once(backgrounds_[std::size_t(background)],
                [&] { return LoadTableBackground(cacheFolder_, background, pixelRatio_); });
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
