// Projects, layouts and pages, and the current layout.
#include "host/model/document_model.h"

#include <algorithm>

namespace host::model {

// The colour table takes a new list reference from the application colours and shares their change
// counter. The stores below are initialised from `*m_references`, which works only because
// `m_references` is declared before them.
Layout::Layout(int16_t id, xt::DocumentRef ref, std::string name, ReferenceAllocator& references,
    ApplicationColours& colours)
    : m_id(id), m_ref(ref), m_name(std::move(name)), m_references(&references),
      m_colours(colours.nextListRef(), colours.changes())
{
}

const Page* Layout::findPage(int32_t ref) const
{
    // The pointer aims into `m_pages`, so any later insert or remove can leave it dangling.
    const auto index = indexOfPage(ref);
    return index ? &m_pages[*index] : nullptr;
}

std::optional<size_t> Layout::indexOfPage(int32_t ref) const
{
    // The map is rebuilt lazily, in one pass over the pages. For example, pages with references 7,
    // 9 and 12 give {7→0, 9→1, 12→2}. If two pages ever shared a reference, `emplace` would keep
    // the first index.
    if (m_pageIndexStale) {
        m_pageIndex.clear();
        for (size_t i = 0; i < m_pages.size(); ++i)
            m_pageIndex.emplace(m_pages[i].ref(), i);
        m_pageIndexStale = false;
    }
    const auto found = m_pageIndex.find(ref);
    if (found == m_pageIndex.end())
        return std::nullopt;
    return found->second;
}

Page& Layout::appendPage(PageSize size)
{
    // Appending is inserting at the current size, so both paths share the same invalidation and
    // reference allocation.
    return insertPage(m_pages.size(), size);
}

Page& Layout::insertPage(size_t index, PageSize size)
{
    // An index past the end becomes an append: with 3 pages, index 10 becomes 3.
    if (index > m_pages.size())
        index = m_pages.size();
    // Every page from the insertion point on shifts one place, so the cached indices must be
    // thrown away.
    m_pageIndexStale = true;
    // A new page always gets a fresh reference from the allocator the whole model shares. The
    // returned reference lasts only until the next insertion.
    return *m_pages.insert(m_pages.begin() + static_cast<std::ptrdiff_t>(index), Page(m_references->next(), size));
}

Page& Layout::insertKeptPage(size_t index, const Page& page)
{
    // Clamped like `insertPage`, but the page keeps the reference it carries instead of drawing a
    // new one.
    index = std::min(index, m_pages.size());
    m_pageIndexStale = true;
    return *m_pages.insert(m_pages.begin() + static_cast<std::ptrdiff_t>(index), page);
}

bool Layout::removePage(size_t index)
{
    // An out-of-range index changes nothing and reports false.
    if (index >= m_pages.size())
        return false;
    // The section start keyed on this page's reference is dropped while the page still exists to
    // supply that reference.
    m_sections.remove(m_pages[index].ref());
    m_pageIndexStale = true;
    m_pages.erase(m_pages.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

Project::Project(std::string name, DocumentModel& model) : m_name(std::move(name)), m_model(&model) {}

Layout& Project::addLayout(std::string name)
{
    // The id and the reference both come from counters held by the model, so layouts in different
    // projects draw from the same sequences.
    const int16_t id = m_model->nextLayoutId();
    const xt::DocumentRef ref = m_model->references().next();
    // Layouts are held by pointer, so the returned reference survives later additions to the
    // vector.
    m_layouts.push_back(std::make_unique<Layout>(id, ref, std::move(name), m_model->references(), m_model->colours()));
    // A layout opened or made while another is current starts with the tool the user has in hand, as the
    // palette's choice is the application's, not a window's.
    if (const Layout* current = m_model->current())
        m_layouts.back()->items().selection().setTool(current->items().selection().tool());
    return *m_layouts.back();
}

std::unique_ptr<Layout> Project::detachLayout(size_t index)
{
    if (index >= m_layouts.size())
        return nullptr;
    // The layout is moved out before `erase`, so it is not destroyed with the slot.
    std::unique_ptr<Layout> layout = std::move(m_layouts[index]);
    m_layouts.erase(m_layouts.begin() + static_cast<std::ptrdiff_t>(index));
    // After removal `projectOf` no longer finds the layout. If it was current, `keepCurrentOpen`
    // moves the current layout elsewhere.
    m_model->keepCurrentOpen();
    return layout;
}

Layout& Project::attachLayout(std::unique_ptr<Layout> layout, size_t index)
{
    // An index past the end appends; the current layout is left as it is.
    index = std::min(index, m_layouts.size());
    return **m_layouts.insert(m_layouts.begin() + static_cast<std::ptrdiff_t>(index), std::move(layout));
}

std::unique_ptr<Project> DocumentModel::detachProject(const Project& project, size_t& index)
{
    // Projects are matched by address, not by name.
    auto found = std::find_if(m_projects.begin(), m_projects.end(), [&](const auto& entry) { return entry.get() == &project; });
    if (found == m_projects.end())
        return nullptr;
    // The position is handed back so that `attachProject` can restore the project where it was.
    index = static_cast<size_t>(found - m_projects.begin());
    std::unique_ptr<Project> detached = std::move(*found);
    m_projects.erase(found);
    // Runs after `erase`, so that the detached project's layouts no longer count as open.
    keepCurrentOpen();
    return detached;
}

Project& DocumentModel::attachProject(std::unique_ptr<Project> project, size_t index)
{
    index = std::min(index, m_projects.size());
    return **m_projects.insert(m_projects.begin() + static_cast<std::ptrdiff_t>(index), std::move(project));
}

void DocumentModel::keepCurrentOpen()
{
    // If the current layout still belongs to a project, nothing changes.
    if (m_current && projectOf(*m_current))
        return;
    // Later matches overwrite earlier ones, so the result is the last layout of the last project
    // that has any. For projects A (2 layouts), B (0) and C (1), C's only layout becomes current.
    m_current = nullptr;
    for (auto& remaining : m_projects) {
        if (remaining->layoutCount() > 0)
            m_current = &remaining->layout(remaining->layoutCount() - 1);
    }
}

Layout& DocumentModel::newDocument(const NewDocumentOptions& options)
{
    Project& project = addProject(options.name);
    Layout& layout = project.addLayout("Layout 1");
    // The new layout's colour table is set up before pages are added. A `pageCount` of zero or
    // less leaves the layout with no pages.
    m_colours.startNewDocument(layout.colours());
    for (int32_t i = 0; i < options.pageCount; ++i)
        layout.appendPage(options.pageSize);
    // Made current only once it is filled, unlike `addProject`.
    m_current = &layout;
    return layout;
}

Project& DocumentModel::addProject(std::string name)
{
    // Not made current; the caller decides that.
    m_projects.push_back(std::make_unique<Project>(std::move(name), *this));
    return *m_projects.back();
}

bool DocumentModel::closeProject(const Project& project)
{
    auto found = std::find_if(m_projects.begin(), m_projects.end(), [&](const auto& entry) { return entry.get() == &project; });
    if (found == m_projects.end())
        return false;
    // Must be decided before `erase`, which destroys the project's layouts and would leave
    // `m_current` dangling.
    const bool heldCurrent = m_current && projectOf(*m_current) == &project;
    m_projects.erase(found);
    if (!heldCurrent)
        return true;
    m_current = nullptr;
    // The same pick as `keepCurrentOpen`: the last layout of the last project that has layouts, or
    // none.
    for (auto& remaining : m_projects) {
        if (remaining->layoutCount() > 0)
            m_current = &remaining->layout(remaining->layoutCount() - 1);
    }
    return true;
}

Layout* DocumentModel::findById(int16_t id)
{
    // A linear scan over every layout of every project; the first match wins.
    for (auto& project : m_projects) {
        for (size_t i = 0; i < project->layoutCount(); ++i) {
            if (project->layout(i).id() == id)
                return &project->layout(i);
        }
    }
    return nullptr;
}

Layout* DocumentModel::findByRef(xt::DocumentRef ref)
{
    // Scanned the same way, comparing document references.
    for (auto& project : m_projects) {
        for (size_t i = 0; i < project->layoutCount(); ++i) {
            if (project->layout(i).ref() == ref)
                return &project->layout(i);
        }
    }
    return nullptr;
}

Project* DocumentModel::projectOf(const Layout& layout)
{
    // Matched by address, so a layout detached from its project is not found.
    for (auto& project : m_projects) {
        for (size_t i = 0; i < project->layoutCount(); ++i) {
            if (&project->layout(i) == &layout)
                return project.get();
        }
    }
    return nullptr;
}

} // namespace host::model
