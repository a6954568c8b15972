// Telling Trimora's marks and guides from everything else on a page: the tag tests of the item walks
// that delete earlier marks, the guide-kind tests, and the walks themselves.
#pragma once

#include <cstdint>
#include <functional>

#include "trimora/settings/crop_blocks.h"
#include "xtapi/page_records.h"
#include "xtapi/types.h"

namespace trimora {

/// Which marks a deletion takes: those of one page (0: any page) and, for box marks, of one stamp
/// (empty: every box's) and one box (0: any box of that stamp).
struct MarkFilter {
    int32_t page = 0;
    Stamp stamp{};
    int32_t box = 0;
};

/// Page marks and untagged-size 'CRBB' items: what re-applying page marks replaces.
bool isPageMarkItem(int32_t item, const MarkFilter& filter);
/// Box marks of the filter's stamp and box: what re-applying a box's marks replaces.
bool isBoxMarkItem(int32_t item, const MarkFilter& filter);

/// The item walk's deletions: every item on `page` (a page number from 1) that `accepts`, deleted;
/// returns how many went.
int32_t deleteMarkItems(xt::DocumentRef document, int32_t page, const MarkFilter& filter,
    bool (*accepts)(int32_t item, const MarkFilter& filter));

bool IsNotBoxGuideKind(xt::FourLetterCode kind);
bool IsOwnGuideKind(xt::FourLetterCode kind);
/// Trimora's page-mode kinds, 'PTM1' to 'PTM3': what re-applying page marks replaces.
bool isPageGuideKind(xt::FourLetterCode kind);

/// Whether `page` holds an item that `accepts`; true as well where the host cannot list the page, so that a
/// caller that then deletes runs and meets the failure itself.
bool holdsMarkItem(xt::DocumentRef document, int32_t page, const MarkFilter& filter,
    bool (*accepts)(int32_t item, const MarkFilter& filter));

/// Whether a guide list of the page (set 0) or its spread (set 1) holds a guide whose kind `matches`;
/// true as well where the host cannot give a list or a guide.
bool holdsGuide(xt::DocumentRef document, int32_t page, int32_t set, bool (*matches)(xt::FourLetterCode kind));

/// Whether the page's list (set 0, `page` its number) or its spread's (set 1) holds a guide of `kind`
/// (xt::kGuideHorizontal or xt::kGuideVertical) at the entry's position and of its colour kind: where one
/// stands, a run adds none.
bool guideStands(xt::DocumentRef document, int32_t page, int32_t kind, int32_t set, const xt::GuideEntry& entry);

/// Removes the guides of a page's list (set 0, `page` its number) or its spread's (set 1) whose kind
/// `removes`, horizontal ones first, each list from its last guide to its first. A locked guide of
/// Trimora's is unlocked first, so a re-run replaces it as it replaces the others.
void removeGuides(xt::DocumentRef document, int32_t page, int32_t set, bool (*removes)(xt::FourLetterCode kind));

} // namespace trimora
