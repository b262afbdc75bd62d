#include "core/table/show_deal.h"

#include "core/games/catalogue.h"

namespace karvolint {

std::vector<ShowDealCue> ShowDealSequence(const ShowDealInputs& inputs)
{
    std::vector<ShowDealCue> cues;
    cues.push_back(ShowDealCue::HidePanels);
    if (!GameRow(inputs.gameId).captions.applies)
        cues.push_back(ShowDealCue::RepaintStatusBar);
    if (!inputs.networkGame)
        cues.push_back(ShowDealCue::LetEventsRun);
    // The animation ends with a full redraw, so the table is composed once either way.
    if (inputs.animation)
        cues.push_back(ShowDealCue::PlayDealAnimation);
    cues.push_back(ShowDealCue::Redraw);
    cues.push_back(ShowDealCue::ShowGamePanels);
    cues.push_back(ShowDealCue::LetEventsRun);
    cues.push_back(ShowDealCue::StartOpening);
    return cues;
}

}  // namespace karvolint
