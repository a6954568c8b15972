// Damaged and foreign module files among the ten plug-ins: each is named with the reason before the
// system's loader sees it, and the ten run as they do alone.
#include <elf.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app/program/host_program.h"
#include "testing/temporary_folder.h"

namespace host::app {
namespace {

namespace fs = std::filesystem;

/// A built module's bytes, with the few lookups a damage needs: its program headers, its dynamic entries
/// and the file offset of a loaded address.
class ModuleFile {
public:
    // Reads the whole module into memory; each damage edits this copy, which is then written under
    // a new name, leaving the built file as it was.
    explicit ModuleFile(const fs::path& file) : m_bytes(xt_testing::readFile(file)) {}

    // Reads a T at a byte offset through memcpy, so offsets need not be aligned; the offset must
    // leave sizeof(T) bytes inside the file.
    template <class T>
    T at(uint64_t offset) const
    {
        T value;
        std::memcpy(&value, m_bytes.data() + offset, sizeof value);
        return value;
    }

    // Overwrites sizeof(T) bytes at the offset in place; the same precondition on the offset holds
    // as for `at`.
    template <class T>
    void put(uint64_t offset, T value)
    {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
    }

    Elf64_Ehdr header() const { return at<Elf64_Ehdr>(0); }

    /// The file offset of the first program header of `type`.
    uint64_t programHeader(uint32_t type) const
    {
        // Program header i sits at e_phoff + i * 56, the size of Elf64_Phdr; for example, header 2
        // is at e_phoff + 112.
        for (uint16_t i = 0; i < header().e_phnum; ++i) {
            const uint64_t offset = header().e_phoff + i * sizeof(Elf64_Phdr);
            if (at<Elf64_Phdr>(offset).p_type == type)
                return offset;
        }
        // With no match, the test is marked failed but goes on with offset 0, which is the ELF
        // header.
        ADD_FAILURE() << "no program header of type " << type;
        return 0;
    }

    Elf64_Phdr segment(uint32_t type) const { return at<Elf64_Phdr>(programHeader(type)); }

    /// The file offset of the dynamic entry of `tag`.
    uint64_t dynamicEntry(int64_t tag) const
    {
        const Elf64_Phdr dynamic = segment(PT_DYNAMIC);
        // Steps through the dynamic segment's file bytes in 16-byte Elf64_Dyn entries and returns
        // the first entry with the tag.
        for (uint64_t offset = dynamic.p_offset; offset < dynamic.p_offset + dynamic.p_filesz; offset += sizeof(Elf64_Dyn)) {
            if (at<Elf64_Dyn>(offset).d_tag == tag)
                return offset;
        }
        ADD_FAILURE() << "no dynamic entry of tag " << tag;
        return 0;
    }

    uint64_t value(int64_t tag) const { return at<Elf64_Dyn>(dynamicEntry(tag)).d_un.d_val; }
    // The value sits 8 bytes into the entry, past the 8-byte d_tag, so only d_un changes and the
    // tag stays.
    void setValue(int64_t tag, uint64_t value) { put<uint64_t>(dynamicEntry(tag) + 8, value); }

    /// Where in the file the load segments put `address`.
    uint64_t fileOffsetOf(uint64_t address) const
    {
        for (uint16_t i = 0; i < header().e_phnum; ++i) {
            const auto load = at<Elf64_Phdr>(header().e_phoff + i * sizeof(Elf64_Phdr));
            // An address maps only through a PT_LOAD whose file-backed range [p_vaddr, p_vaddr +
            // p_filesz) holds it; for example, p_vaddr 0x3000, p_offset 0x2000 and address 0x3010
            // give 0x2010.
            if (load.p_type == PT_LOAD && address >= load.p_vaddr && address < load.p_vaddr + load.p_filesz)
                return load.p_offset + (address - load.p_vaddr);
        }
        ADD_FAILURE() << "no segment loads " << address;
        return 0;
    }

    /// The highest version index among the versions the module needs (it defines none).
    uint16_t highestNeededVersion() const
    {
        uint16_t highest = 0;
        // Follows the chain of needed libraries from DT_VERNEED and, for each, its versions from
        // vn_aux onward; a zero vna_next or vn_next ends a chain, and the top bit of vna_other is
        // masked off before comparing.
        for (uint64_t need = fileOffsetOf(value(DT_VERNEED));;) {
            const auto library = at<Elf64_Verneed>(need);
            for (uint64_t version = need + library.vn_aux;;) {
                const auto needed = at<Elf64_Vernaux>(version);
                highest = std::max<uint16_t>(highest, needed.vna_other & 0x7fff);
                if (needed.vna_next == 0)
                    break;
                version += needed.vna_next;
            }
            if (library.vn_next == 0)
                return highest;
            need += library.vn_next;
        }
    }

    // Gives mutable access so that a damage can overwrite or replace bytes directly and the test
    // can write the result out.
    std::string& bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

// Formats in lowercase hex with a 0x prefix, the form the expected reasons use; for example, 4096
// gives "0x1000".
std::string hex(uint64_t value)
{
    std::ostringstream text;
    text << "0x" << std::hex << value;
    return text.str();
}

// `name` becomes part of the damaged file's name, and `apply` edits the module and returns the
// reason text expected after that name.
struct Damage {
    const char* name;
    /// Damages the module and gives the reason the host is to name.
    std::string (*apply)(ModuleFile& module);
};

// Each entry is applied to its own fresh copy of the built module, so damages never combine.
const Damage kDamages[] = {
    {"DynamicOverwritten", [](ModuleFile& m) {
         const Elf64_Phdr dynamic = m.segment(PT_DYNAMIC);
         // Filling with 0xA5 makes every dynamic entry's tag read 0xa5a5a5a5a5a5a5a5, the tag the
         // reason quotes.
         std::memset(m.bytes().data() + dynamic.p_offset, 0xA5, dynamic.p_filesz);
         return std::string("is damaged: its dynamic section holds an entry of tag 0xa5a5a5a5a5a5a5a5, which no linker writes");
     }},
    {"DynamicWithoutEnd", [](ModuleFile& m) {
         const Elf64_Phdr dynamic = m.segment(PT_DYNAMIC);
         const uint64_t end = dynamic.p_offset + dynamic.p_filesz;
         // DT_NULL and every entry after it up to the segment's end become DT_DEBUG, so no end
         // marker is left anywhere in the segment.
         for (uint64_t offset = m.dynamicEntry(DT_NULL); offset < end; offset += sizeof(Elf64_Dyn))
             m.put<int64_t>(offset, DT_DEBUG);
         return std::string("is damaged: its dynamic section has no end marker");
     }},
    {"RandomAfterTheHeader", [](ModuleFile& m) {
         // The fixed seed 50 gives the same bytes on every run, so the host's reason stays the
         // same; the ELF header itself is left as built.
         std::mt19937 random(50);
         for (size_t i = sizeof(Elf64_Ehdr); i < m.bytes().size(); ++i)
             m.bytes()[i] = static_cast<char>(random());
         return std::string("is damaged: its headers place parts of it past any file's end");
     }},
    {"SegmentsOverlap", [](ModuleFile& m) {
         // The code segment moved onto the first one's pages, keeping its place within a page.
         const uint64_t code = m.header().e_phoff + 2 * sizeof(Elf64_Phdr);
         // Taking p_offset modulo 0x1000 keeps the segment's offset within a page; the header at
         // index 2 is the third, hence "segment 3" in the reason.
         const uint64_t address = m.at<Elf64_Phdr>(code).p_offset % 0x1000;
         m.put<uint64_t>(code + offsetof(Elf64_Phdr, p_vaddr), address);
         return "is damaged: its segment 3 at " + hex(address)
             + " is out of address order with the segments before it or shares their memory";
     }},
    {"RelroOutsideItsSegment", [](ModuleFile& m) {
         const uint64_t relro = m.programHeader(PT_GNU_RELRO);
         // Starting at address 0 with 0x2000 bytes of memory moves the range away from the
         // writable segment's pages.
         m.put<uint64_t>(relro + offsetof(Elf64_Phdr, p_vaddr), 0);
         m.put<uint64_t>(relro + offsetof(Elf64_Phdr, p_memsz), 0x2000);
         return std::string("is damaged: its read-only-after-relocation segment at 0x0 does not lie in the pages of one "
                            "writable segment");
     }},
    {"NoteLargerThanItsSegment", [](ModuleFile& m) {
         const Elf64_Phdr notes = m.segment(PT_NOTE);
         // The first note's descriptor size, at the start of the note segment, becomes 0x1000.
         m.put<uint32_t>(notes.p_offset + offsetof(Elf64_Nhdr, n_descsz), 0x1000);
         return "is damaged: its notes at " + hex(notes.p_vaddr) + " hold a note larger than the segment";
     }},
    {"NeedsALibraryWithNoName", [](ModuleFile& m) {
         // Named by the end of its own name: the loader takes an empty name for the program itself.
         const uint64_t name = m.value(DT_NEEDED);
         // Adding the name's length to its offset points at its terminating zero byte, which reads
         // as an empty string; for example, a name at 0x10 of length 9 gives 0x19.
         const uint64_t end = name + std::strlen(m.bytes().data() + m.fileOffsetOf(m.value(DT_STRTAB) + name));
         m.setValue(DT_NEEDED, end);
         return "is damaged: it needs a library with no name (DT_NEEDED " + hex(end) + ")";
     }},
    {"StringTableOutside", [](ModuleFile& m) {
         // DT_STRTAB is set to 0x7fff0000, an address the reason says lies outside what the
         // segments load from the file.
         m.setValue(DT_STRTAB, 0x7fff0000);
         return std::string("is damaged: its string table (DT_STRTAB 0x7fff0000) lies outside what its segments load from the file");
     }},
    {"NamePastTheStrings", [](ModuleFile& m) {
         // A string table of one byte leaves every needed library's name starting at or past its
         // end.
         m.setValue(DT_STRSZ, 1);
         return "is damaged: the name of a library it needs (DT_NEEDED " + hex(m.value(DT_NEEDED))
             + ") does not end inside its string table";
     }},
    {"HashWithoutBuckets", [](ModuleFile& m) {
         // The GNU hash table's first 32-bit word is its bucket count, set here to 0.
         m.put<uint32_t>(m.fileOffsetOf(m.value(DT_GNU_HASH)), 0);
         return std::string("is damaged: its GNU symbol hash table has no buckets");
     }},
    {"RelocationOutside", [](ModuleFile& m) {
         // The first word of the first Elf64_Rela is r_offset, the address the relocation writes
         // to.
         m.put<uint64_t>(m.fileOffsetOf(m.value(DT_RELA)), 0x7fff0000);
         return std::string("is damaged: entry 0 of its relocation table writes at 0x7fff0000, outside its writable memory");
     }},
    {"RelocationIntoTheCode", [](ModuleFile& m) {
         // The third program header's address, the code segment in this module's layout, becomes
         // the write target.
         const uint64_t code = m.at<Elf64_Phdr>(m.header().e_phoff + 2 * sizeof(Elf64_Phdr)).p_vaddr;
         m.put<uint64_t>(m.fileOffsetOf(m.value(DT_RELA)), code);
         return "is damaged: entry 0 of its relocation table writes at " + hex(code) + ", outside its writable memory";
     }},
    {"SymbolVersionPastTheVersions", [](ModuleFile& m) {
         // The loader indexes its table of versions with it unchecked.
         m.put<uint16_t>(m.fileOffsetOf(m.value(DT_VERSYM)) + 2, 0x7000);
         // Symbol 1's entry is 2 bytes in because version entries are 16-bit; 0x7000 is 28672,
         // compared in the reason with the highest needed version index.
         return "is damaged: its symbol 1 has version 28672 of " + std::to_string(m.highestNeededVersion());
     }},
    {"RelocationIntoTheDynamicSection", [](ModuleFile& m) {
         const uint64_t dynamic = m.segment(PT_DYNAMIC).p_vaddr;
         // The first relocation now writes at the dynamic segment's own address.
         m.put<uint64_t>(m.fileOffsetOf(m.value(DT_RELA)), dynamic);
         return "is damaged: entry 0 of its relocation table writes at " + hex(dynamic)
             + ", into its dynamic section, which the loader reads";
     }},
    {"RelocationTablePartEntry", [](ModuleFile& m) {
         // Adding 8 bytes leaves the size off the 24-byte entry grid; for example, 48 becomes 56.
         const uint64_t size = m.value(DT_RELASZ) + 8;
         m.setValue(DT_RELASZ, size);
         return "is damaged: its relocation table is " + std::to_string(size) + " bytes, not a whole number of 24-byte entries";
     }},
    {"SymbolicRelocationCountedRelative", [](ModuleFile& m) {
         // The loader asserts on it and ends the process.
         const uint64_t first = m.value(DT_RELACOUNT);
         // Counting every entry as relative makes entry `first`, the first one not counted before,
         // fall in the relative range; its type is read to name it in the reason.
         m.setValue(DT_RELACOUNT, m.value(DT_RELASZ) / sizeof(Elf64_Rela));
         const auto entry = m.at<Elf64_Rela>(m.fileOffsetOf(m.value(DT_RELA) + first * sizeof(Elf64_Rela)));
         return "is damaged: entry " + std::to_string(first)
             + " of its relocation table is counted as relative (DT_RELACOUNT) but is of type "
             + std::to_string(ELF64_R_TYPE(entry.r_info));
     }},
    {"RelativeCountPastTheTable", [](ModuleFile& m) {
         // The loader reads that many from the table's start, whatever its size.
         const uint64_t entries = m.value(DT_RELASZ) / sizeof(Elf64_Rela);
         // One more than the table holds; for example, 5 entries give a count of 6.
         m.setValue(DT_RELACOUNT, entries + 1);
         return "is damaged: its relocation table counts " + std::to_string(entries + 1)
             + " relative relocations (DT_RELACOUNT) but holds " + std::to_string(entries);
     }},
    {"TagPastThirtyTwoBits", [](ModuleFile& m) {
         // DT_FILTER is 0x7fffffff, so setting bit 32 gives the tag 0x17fffffff quoted in the
         // reason; the DT_VERNEEDNUM entry's tag is overwritten to do it.
         m.put<int64_t>(m.dynamicEntry(DT_VERNEEDNUM), int64_t{1} << 32 | DT_FILTER);
         return std::string("is damaged: its dynamic section holds an entry of tag 0x17fffffff, which no linker writes");
     }},
    {"VersionsWithoutSymbolVersions", [](ModuleFile& m) {
         // Only the tag changes, so the entry is no longer DT_VERSYM while the version tables
         // stay.
         m.put<int64_t>(m.dynamicEntry(DT_VERSYM), 0x6fbffff0);
         return std::string("is damaged: it defines or needs versions but gives its symbols none (no DT_VERSYM)");
     }},
    {"InitOutsideTheCode", [](ModuleFile& m) {
         // The initialiser's address becomes 0, outside the code.
         m.setValue(DT_INIT, 0);
         return std::string("is damaged: the function its DT_INIT names lies outside its code");
     }},
    {"SegmentUnreadable", [](ModuleFile& m) {
         // Clearing the flags of the first PT_LOAD drops its read permission; the reason names the
         // PT_PHDR segment's address.
         m.put<uint32_t>(m.programHeader(PT_LOAD) + offsetof(Elf64_Phdr, p_flags), 0);
         return "is damaged: its program header segment at " + hex(m.segment(PT_PHDR).p_vaddr)
             + " does not load the program headers";
     }},
    {"ThirtyTwoBit", [](ModuleFile& m) {
         // Only the class byte of the identification changes, to 32-bit.
         m.bytes()[EI_CLASS] = ELFCLASS32;
         return std::string("is not a module for this host: it is a 32-bit ELF file, and the host loads 64-bit modules");
     }},
    {"OtherMachine", [](ModuleFile& m) {
         // e_machine becomes EM_AARCH64 and the rest of the header stays 64-bit x86-64 layout.
         m.put<uint16_t>(offsetof(Elf64_Ehdr, e_machine), EM_AARCH64);
         return std::string("is not a module for this host: it is built for 64-bit ARM, and the host runs on x86-64");
     }},
    {"ObjectFile", [](ModuleFile& m) {
         // e_type ET_REL marks a relocatable object file.
         m.put<uint16_t>(offsetof(Elf64_Ehdr, e_type), ET_REL);
         return std::string("is not a module: it is an object file, not yet linked into a shared library");
     }},
    {"NotElf", [](ModuleFile& m) {
         // The four magic bytes are replaced by the three characters given, so the ELF magic is
         // gone and the file is one byte shorter.
         m.bytes().replace(0, 4, "MZ\x90");
         return std::string("is not a module: it is not an ELF file");
     }},
};

class DamagedModules : public ::testing::Test {
protected:
    /// The menus the plug-ins build and what the host says on its error stream, over `plugins`.
    ExitStatus listMenus(const fs::path& plugins)
    {
        // Both streams are emptied so each run's output is read on its own.
        m_out.str("");
        m_err.str("");
        ProgramOptions options;
        options.pluginDirectory = plugins;
        options.workDirectory = m_folder / "work";
        options.listMenus = true;
        // Runs the whole host program with menu listing on, writing menus to m_out and problems to
        // m_err.
        return runHostProgram(options, m_out, m_err);
    }

    xt_testing::TemporaryFolder m_folder{"damaged-modules"};
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(DamagedModules, EachIsNamedWithItsReasonAndTheTenPlugInsRun)
{
    const fs::path built = XT_PLUGIN_DIR;
    const fs::path plugins = m_folder / "plugins";
    fs::create_directories(plugins);
    // Only .xnt files are copied, giving the good plug-ins alone for the first run.
    for (const auto& entry : fs::directory_iterator(built)) {
        if (entry.path().extension() == ".xnt")
            fs::copy_file(entry.path(), plugins / entry.path().filename());
    }
    // The run with only good plug-ins must succeed; its menus are kept to compare against the run
    // with damaged files.
    ASSERT_EQ(listMenus(plugins), ExitStatus::Ok) << m_err.str();
    const std::string menus = m_out.str();

    std::vector<std::string> named; // the host loads the folder's modules in name order
    for (const Damage& damage : kDamages) {
        ModuleFile module(built / "Threadix8.xnt");
        const std::string reason = damage.apply(module);
        const std::string name = std::string("Damaged") + damage.name + ".xnt";
        xt_testing::writeFile(plugins / name, module.bytes());
        named.push_back("layout-host: plug-in \"" + name + "\" " + reason + "\n");
    }
    // Every name starts with "Damaged", so std::sort orders the lines by damage name.
    std::sort(named.begin(), named.end());
    std::string expected;
    for (const std::string& line : named)
        expected += line;
    // Any damaged module makes the run fail, yet the error stream must hold exactly one line per
    // damage and nothing else.
    EXPECT_EQ(listMenus(plugins), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), expected);
    EXPECT_EQ(m_out.str(), menus) << "the ten plug-ins build their menus as they do alone";
}

} // namespace
} // namespace host::app
