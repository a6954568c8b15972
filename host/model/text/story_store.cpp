// Stories and text chains of a layout.
#include "host/model/text/story_store.h"

#include <algorithm>
#include <utility>

#include "host/model/text/text_piece.h"

namespace host::model {
namespace {

// Returned by chain for a reference with no entry, so a caller gets an empty chain by reference
// without one being added to m_chains.
const std::vector<int32_t> kNoBoxes;

} // namespace

int32_t StoryStore::newStory()
{
    const int32_t ref = m_references->next();
    // Runs before the story exists: in a chain-keeping step this leaves the reference in the kept
    // chains with no boxes (nullopt), which marks the story as made during the step, so
    // exchangeChains takes it out again.
    keepChain(ref);
    m_stories.emplace(ref, Story(ref));
    m_chains[ref] = {};
    return ref;
}

bool StoryStore::addTextBox(int32_t box)
{
    // Zero is refused because previousBox and nextBox use 0 for no box; a box that is already a
    // text box keeps the story it has.
    if (box == 0 || isTextBox(box))
        return false;
    const int32_t story = newStory();
    m_chains[story].push_back(box);
    m_chainOf[box] = story;
    return true;
}

void StoryStore::removeTextBox(int32_t box)
{
    auto found = m_chainOf.find(box);
    if (found == m_chainOf.end())
        return;
    // The chain is kept before detach changes it, so an exchange can give the box back its place
    // and the story its text.
    keepChain(found->second);
    detach(box);
}

void StoryStore::detach(int32_t box)
{
    auto found = m_chainOf.find(box);
    if (found == m_chainOf.end())
        return;
    const int32_t story = found->second;
    auto& boxes = m_chains[story];
    boxes.erase(std::find(boxes.begin(), boxes.end(), box));
    m_chainOf.erase(found);
    // With boxes left, the story stays whole with them; only the last box to leave takes the story
    // and its chain away.
    if (!boxes.empty())
        return;
    m_chains.erase(story);
    m_stories.erase(story);
}

bool StoryStore::link(int32_t box, int32_t next)
{
    // The box must end its chain and next must start one, so the joined chain stays a single line
    // of boxes.
    if (!isTextBox(box) || !isTextBox(next) || box == next || nextBox(box) != 0 || previousBox(next) != 0)
        return false;
    const int32_t target = m_chainOf[box];
    const int32_t source = m_chainOf[next];
    // Both ends of the same chain: for chain [A, B], link(B, A) passes the checks above but would
    // close a loop, so it is refused here.
    if (source == target)
        return false;
    // Both chains are kept before either changes; the source story is erased below, so only the
    // kept copy can bring it back.
    keepChain(target);
    keepChain(source);
    Story& into = m_stories.at(target);
    const Story& from = m_stories.at(source);
    if (from.length() > 0)
        insertText(into, into.length(), copyText(from, {0, from.length()}));
    auto& boxes = m_chains[target];
    // The boxes of next's chain follow in their order: [A, B] linked to [C, D] gives [A, B, C, D]
    // under A's story.
    for (int32_t moved : m_chains[source]) {
        boxes.push_back(moved);
        m_chainOf[moved] = target;
    }
    m_chains.erase(source);
    m_stories.erase(source);
    return true;
}

bool StoryStore::unlink(int32_t box)
{
    auto found = m_chainOf.find(box);
    // A box alone in its chain is refused: it already shows a story of its own.
    if (found == m_chainOf.end() || m_chains[found->second].size() < 2)
        return false;
    keepChain(found->second);
    auto& boxes = m_chains[found->second];
    boxes.erase(std::find(boxes.begin(), boxes.end(), box));
    const int32_t story = newStory();
    m_chains[story].push_back(box);
    // found still points into m_chainOf, which newStory does not touch, so the box is moved to its
    // new story in place.
    found->second = story;
    return true;
}

void StoryStore::moveTailToNewStory(int32_t story, size_t from)
{
    keepChain(story);
    const int32_t fresh = newStory();
    auto& boxes = m_chains[story];
    auto& moved = m_chains[fresh];
    // from must not be past the end of the chain. For chain [A, B, C, D] and from 2, the story
    // keeps [A, B] and the new story gets [C, D].
    moved.assign(boxes.begin() + static_cast<std::ptrdiff_t>(from), boxes.end());
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(from), boxes.end());
    for (int32_t each : moved)
        m_chainOf[each] = fresh;
}

bool StoryStore::split(int32_t box, ChainSplit where)
{
    auto found = m_chainOf.find(box);
    if (found == m_chainOf.end())
        return false;
    const int32_t story = found->second;
    const auto& boxes = m_chains[story];
    const auto at = static_cast<size_t>(std::find(boxes.begin(), boxes.end(), box) - boxes.begin());
    switch (where) {
    case ChainSplit::RemoveBox:
        return unlink(box);
    // For chain [A, B, C] and box B: BeforeBox (at 1) leaves [A] and [B, C]; AfterBox (at + 1 = 2
    // < 3) leaves [A, B] and [C].
    case ChainSplit::BeforeBox:
        // At 0 the box starts its chain, so there is no link into it to cut.
        if (at == 0)
            return false;
        moveTailToNewStory(story, at);
        return true;
    case ChainSplit::AfterBox:
        // The last box has no link out of it to cut.
        if (at + 1 >= boxes.size())
            return false;
        moveTailToNewStory(story, at + 1);
        return true;
    }
    // Reached only for a value outside the enum.
    return false;
}

Story* StoryStore::storyOfBox(int32_t box)
{
    auto found = m_chainOf.find(box);
    return found == m_chainOf.end() ? nullptr : story(found->second);
}

const Story* StoryStore::storyOfBox(int32_t box) const
{
    auto found = m_chainOf.find(box);
    return found == m_chainOf.end() ? nullptr : story(found->second);
}

Story* StoryStore::story(int32_t ref)
{
    auto found = m_stories.find(ref);
    return found == m_stories.end() ? nullptr : &found->second;
}

const Story* StoryStore::story(int32_t ref) const
{
    auto found = m_stories.find(ref);
    return found == m_stories.end() ? nullptr : &found->second;
}

const std::vector<int32_t>& StoryStore::chain(int32_t storyRef) const
{
    auto found = m_chains.find(storyRef);
    return found == m_chains.end() ? kNoBoxes : found->second;
}

int32_t StoryStore::previousBox(int32_t box) const
{
    auto found = m_chainOf.find(box);
    if (found == m_chainOf.end())
        return 0;
    const auto& boxes = chain(found->second);
    auto at = std::find(boxes.begin(), boxes.end(), box);
    // Zero both for a box that is not a text box and for the first box of its chain.
    return at == boxes.begin() ? 0 : *(at - 1);
}

int32_t StoryStore::nextBox(int32_t box) const
{
    auto found = m_chainOf.find(box);
    if (found == m_chainOf.end())
        return 0;
    const auto& boxes = chain(found->second);
    auto at = std::find(boxes.begin(), boxes.end(), box);
    return at + 1 == boxes.end() ? 0 : *(at + 1);
}

void StoryStore::keepChangesIn(std::shared_ptr<KeptStories> kept)
{
    // Steps that have died are pruned first, so m_made only grows with the steps still alive.
    std::erase_if(m_made, [](const std::weak_ptr<KeptStories>& made) { return made.expired(); });
    m_made.push_back(kept);
    m_keeping = std::move(kept);
    // Each existing story reports its next change through storyWillChange; a story made later is
    // not watched, so it is never copied into the step.
    for (auto& [ref, story] : m_stories)
        story.watchNextChange(this);
}

void StoryStore::stopKeeping(const KeptStories* kept)
{
    // A call for a step that is not the one being kept changes nothing.
    if (!m_keeping || m_keeping.get() != kept)
        return;
    m_keeping.reset();
    watchKeptStories();
}

void StoryStore::watchKeptStories()
{
    for (auto& [ref, story] : m_stories)
        story.watchNextChange(keptByAStep(ref) ? this : nullptr);
}

bool StoryStore::keptByAStep(int32_t ref) const
{
    return std::any_of(m_made.begin(), m_made.end(), [ref](const std::weak_ptr<KeptStories>& step) {
        const std::shared_ptr<KeptStories> made = step.lock();
        // A story counts as kept when the step holds its text or its chain.
        return made && (made->stories.count(ref) != 0 || made->chains.count(ref) != 0);
    });
}

void StoryStore::storyWillChange(Story& story, StoryChange change)
{
    // A step left open by a plug-in is closed without stopKeeping; its stories are complete then.
    if (m_keeping && !m_keeping->open) {
        m_keeping.reset();
        watchKeptStories();
    }
    if (!m_keeping) {
        // A story the last step kept, changed outside any step: its Undo (or Redo) would undo this too.
        // Choosing text changes nothing an exchange could lose, so the watch goes on.
        if (change == StoryChange::Selection) {
            story.watchNextChange(this);
            return;
        }
        // Every living step that kept the story is marked, not just the last one, since any of
        // them may still be offered. No new watch is set: keepChangesIn or watchKeptStories sets
        // them again.
        for (const std::weak_ptr<KeptStories>& step : m_made) {
            const std::shared_ptr<KeptStories> made = step.lock();
            if (made && (made->stories.count(story.ref()) != 0 || made->chains.count(story.ref()) != 0))
                made->overtaken = true;
        }
        return;
    }
    if (m_keeping->withChains)
        keepChain(story.ref());
    else
        m_keeping->stories.try_emplace(story.ref(), story);
}

void StoryStore::keepChain(int32_t ref)
{
    if (!m_keeping || !m_keeping->open || !m_keeping->withChains)
        return;
    auto [kept, first] = m_keeping->chains.try_emplace(ref);
    // Only the first call for a reference in a step records anything, so the kept chain is the one
    // that showed the story before the step changed it.
    if (!first)
        return;
    const auto chain = m_chains.find(ref);
    const auto story = m_stories.find(ref);
    // A reference with no chain or story yet keeps its entry with no boxes, which is how a story
    // made during the step is told apart.
    if (chain == m_chains.end() || story == m_stories.end())
        return;
    kept->second = chain->second;
    m_keeping->stories.try_emplace(ref, story->second);
}

void StoryStore::keepRunsOnFlag(int32_t box, bool runsOn)
{
    // The first flag recorded for a box wins, as the step found it.
    if (m_keeping && m_keeping->open && m_keeping->withChains)
        m_keeping->runsOn.try_emplace(box, runsOn);
}

void StoryStore::exchange(std::map<int32_t, Story>& kept)
{
    for (auto& [ref, story] : kept) {
        auto found = m_stories.find(ref);
        if (found != m_stories.end())
            std::swap(found->second, story);
    }
}

std::optional<StoryStore::TakenStory> StoryStore::takeOut(int32_t box)
{
    const auto found = m_chainOf.find(box);
    if (found == m_chainOf.end())
        return std::nullopt;
    const int32_t ref = found->second;
    // Kept before it goes, so a chain step can put the story and its chain back.
    keepChain(ref);
    TakenStory taken{std::move(m_stories.at(ref)), std::move(m_chains[ref])};
    for (int32_t shown : taken.boxes)
        m_chainOf.erase(shown);
    m_chains.erase(ref);
    m_stories.erase(ref);
    return taken;
}

bool StoryStore::putBack(TakenStory taken)
{
    const int32_t ref = taken.story.ref();
    // All checks come before any change: a reference still in use, an empty chain or a box that is
    // already a text box leaves the store as it was.
    if (m_stories.count(ref) != 0 || taken.boxes.empty())
        return false;
    for (int32_t box : taken.boxes) {
        if (isTextBox(box))
            return false;
    }
    keepChain(ref);
    for (int32_t box : taken.boxes)
        m_chainOf[box] = ref;
    m_chains[ref] = std::move(taken.boxes);
    m_stories.emplace(ref, std::move(taken.story));
    return true;
}

std::vector<int32_t> StoryStore::exchangeChains(KeptStories& kept)
{
    std::vector<int32_t> touched;
    // First pass: every box now in a chain the step kept loses its story and is reported, so the
    // kept chains can claim boxes freely below.
    for (const auto& [ref, boxes] : kept.chains) {
        const auto now = m_chains.find(ref);
        if (now == m_chains.end())
            continue;
        for (int32_t box : now->second) {
            m_chainOf.erase(box);
            touched.push_back(box);
        }
    }
    for (auto& [ref, boxes] : kept.chains) {
        std::optional<std::vector<int32_t>> nowBoxes;
        // The layout's current chain and story for ref are taken out whatever happens next; they
        // go into kept in place of what is installed.
        if (auto now = m_chains.find(ref); now != m_chains.end()) {
            nowBoxes = std::move(now->second);
            m_chains.erase(now);
        }
        auto nowStory = m_stories.extract(ref);
        auto keptStory = kept.stories.extract(ref);
        if (boxes && keptStory) {
            // A box the kept chain shows may have joined another chain since (a change no step kept).
            for (int32_t box : *boxes) {
                // A box in a chain this exchange covers lost its entry in the first pass, so
                // detach does nothing for it; a box now in another chain leaves that chain, and
                // that chain's story goes if the box was its last.
                detach(box);
                m_chainOf[box] = ref;
                touched.push_back(box);
            }
            m_chains[ref] = std::move(*boxes);
            m_stories.insert(std::move(keptStory));
        }
        // kept now holds what the layout held: for a story made during the step, an undo takes out
        // chain [B] and its story and keeps them, and the redo puts them back.
        boxes = std::move(nowBoxes);
        if (boxes && nowStory)
            kept.stories.insert(std::move(nowStory));
        else
            boxes.reset();
    }
    return touched;
}

bool StoryStore::sameAsKept(const KeptStories& kept) const
{
    // What a save writes of a story: none for a lone box's story that a fresh one would equal.
    const auto written = [](const std::vector<int32_t>* boxes, const Story* story) {
        // A lone box whose story is alike in saving to a fresh story of the same reference counts
        // as no story.
        return boxes && story && !(boxes->size() == 1 && savedAlike(*story, Story(story->ref())));
    };
    for (const auto& [ref, boxes] : kept.chains) {
        const auto keptStory = kept.stories.find(ref);
        const Story* before = boxes && keptStory != kept.stories.end() ? &keptStory->second : nullptr;
        const auto now = m_chains.find(ref);
        const std::vector<int32_t>* nowBoxes = now == m_chains.end() ? nullptr : &now->second;
        const bool wasWritten = written(boxes ? &*boxes : nullptr, before);
        // A kept step that added a box, with nothing typed since, matches the store: both sides
        // count as not written.
        if (wasWritten != written(nowBoxes, story(ref)))
            return false;
        // When wasWritten holds, the check above made the current side written too, so nowBoxes
        // and story(ref) are not null; the boxes must match in order.
        if (wasWritten && (*boxes != *nowBoxes || !savedAlike(*before, *story(ref))))
            return false;
    }
    return true;
}

Story* StoryStore::restoreChain(const std::vector<int32_t>& boxes)
{
    if (boxes.empty())
        return nullptr;
    for (int32_t box : boxes) {
        // Zero, a box that already shows a story, and a box listed twice are all refused before
        // anything changes.
        if (box == 0 || isTextBox(box) || std::count(boxes.begin(), boxes.end(), box) != 1)
            return nullptr;
    }
    const int32_t ref = newStory();
    m_chains[ref] = boxes;
    for (int32_t box : boxes)
        m_chainOf[box] = ref;
    return story(ref);
}

} // namespace host::model
