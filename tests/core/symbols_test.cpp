// Looking up names for addresses: exact names, the first of several at one
// address, sized symbols from their first byte to one past their end, the
// smallest of nested ones, a symbol that reaches far past the ones after
// it, and the shape each symbol's type and size give it, for names in a
// line and names too long for one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/symbols.h"

namespace tessel {
namespace {

struct table_fixture {
    symbol_table t;
    explicit table_fixture(const std::vector<std::pair<std::string, std::pair<uint32_t, uint32_t>>> &symbols,
                           symbol_index index = SYMBOL_SLOTS)
    {
        symbol_table_init(&t);
        std::vector<symbol_entry> entries;
        for (const auto &[name, where] : symbols)
            entries.push_back({name.data(), static_cast<uint32_t>(name.size()), where.first, where.second});
        EXPECT_EQ(symbol_table_build(&t, entries.data(), entries.size(), index), 0);
    }
    ~table_fixture() { symbol_table_free(&t); }
    std::string at(uint32_t address) const
    {
        const char *name = nullptr;
        uint32_t length = 0;
        symbol_shape shape{};
        return symbol_name_at(t, address, &name, &length, &shape) ? std::string(name, length) : "";
    }
    std::string holding(uint32_t address) const
    {
        const symbol *s = symbol_holding(t, address);
        return s != nullptr ? s->name : "";
    }
};

TEST(symbols, ExactNamesAndTheFirstOfSeveral)
{
    table_fixture f(
        {{"late", {0x06000100, 0}}, {"dl", {0x06000000, 0}}, {"alias", {0x06000000, 0x40}}, {"top", {0xFFFFFFFF, 0}}});
    EXPECT_EQ(f.at(0x06000000), "dl");
    EXPECT_EQ(f.at(0x06000100), "late");
    EXPECT_EQ(f.at(0xFFFFFFFF), "top");
    EXPECT_EQ(f.at(0x06000004), "");
    EXPECT_EQ(f.at(0), "");
}

TEST(symbols, ShapesGoWithTheirSymbols)
{
    const std::string long_name(80, 'l');
    const symbol_entry entries[] = {
        {"lights", 6, 0x1000, 0x18, type_code("Lights1", 7)},
        {long_name.data(), 80, 0x2000, 0x80, type_code("Mtx", 3)},
        {"vertices", 8, 0x3000, 0, type_code("Vtx", 3)},
        {"blob", 4, 0x4000, 0x30},
        {"second_at_lights", 16, 0x1000, 0, type_code("Gfx", 3)},
        {"plain", 5, 0x5000, 0},
        {"ambient", 7, 0x6000, 0x10, type_code("Ambient", 7)},
        {"unknown", 7, 0x7000, 8, type_code("my_type", 7)},
    };
    symbol_table t;
    symbol_table_init(&t);
    ASSERT_EQ(symbol_table_build(&t, entries, std::size(entries)), 0);
    const struct {
        uint32_t address;
        symbol_form form;
        uint8_t element, lights;
    } cases[] = {
        {0x1000, FORM_STRUCTURE, 24, 1}, // the first at its address
        {0x2000, FORM_ARRAY, 64, 0},     // two matrices, a long name
        {0x3000, FORM_ARRAY, 16, 0},     {0x4000, FORM_UNTYPED, 0, 0}, {0x5000, FORM_UNTYPED, 0, MOST_LIGHTS},
        {0x6000, FORM_ARRAY, 8, 0},      {0x7000, FORM_ARRAY, 0, 0},
    };
    for (const auto &c : cases) {
        const char *name = nullptr;
        uint32_t length = 0;
        symbol_shape shape{};
        ASSERT_TRUE(symbol_name_at(t, c.address, &name, &length, &shape)) << std::hex << c.address;
        EXPECT_EQ(shape.form, c.form) << std::hex << c.address;
        EXPECT_EQ(shape.element, c.element) << std::hex << c.address;
        EXPECT_EQ(shape.lights, c.lights) << std::hex << c.address;
        const symbol *s = symbol_holding(t, c.address);
        if (s != nullptr && s->address == c.address && s->size != 0 && c.address != 0x1000) {
            EXPECT_EQ(s->shape.form, c.form) << std::hex << c.address;
            EXPECT_EQ(s->shape.element, c.element) << std::hex << c.address;
        }
    }
    const symbol *inside = symbol_holding(t, 0x2040);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->shape.form, FORM_ARRAY);
    EXPECT_EQ(inside->shape.element, 64);
    EXPECT_EQ(symbol_holding(t, 0x1008)->shape.form, FORM_STRUCTURE);
    EXPECT_EQ(symbol_holding(t, 0x4010)->shape.lights, 0); // 0x30 bytes are no lights structure
    symbol_table_free(&t);
}

TEST(symbols, SizedSymbolsHoldTheirBytes)
{
    table_fixture f({{"big", {0x1000, 0x1000}},
                     {"small", {0x1100, 0x10}},
                     {"same_size_later", {0x1100, 0x10}},
                     {"long_reach", {0x0100, 0x8000}},
                     {"unsized", {0x1200, 0}},
                     {"at_the_end", {0xFFFFFFF0, 0x10}}});
    const struct {
        uint32_t address;
        const char *holder;
    } cases[] = {
        {0x1000, "big"},                                    // the first byte: big is smaller than long_reach
        {0x1FFF, "big"},                                    // the last byte
        {0x2000, "long_reach"},                             // one past big's end
        {0x1105, "small"},                                  // nested: the smallest, then the first
        {0x1110, "big"},                                    // one past small's end
        {0x1201, "big"},                                    // an unsized symbol holds nothing
        {0x80FF, "long_reach"},                             // far past every later symbol's start
        {0x8100, ""},                                       // one past long_reach's end
        {0x00FF, ""},           {0xFFFFFFFF, "at_the_end"}, // an end at 2^32
    };
    for (const auto &c : cases)
        EXPECT_EQ(f.holding(c.address), c.holder) << std::hex << c.address;
}

// Many symbols, with runs of one address longer than a cache line of the
// table holds, names of every length from none to past what fits in a
// line, sized ones among them, and a part given in falling order: every
// address finds the first symbol given for it and the smallest, first
// sized one that holds it, as a walk over all of them does.
TEST(symbols, ManySymbolsFindTheFirstGiven)
{
    std::vector<std::pair<std::string, std::pair<uint32_t, uint32_t>>> symbols;
    for (uint32_t k = 0; k < 1000; ++k) {
        uint32_t address = k < 300 ? 0x1000 + 8 * k : k < 500 ? 0x8000 : 0x9000 + 4 * (999 - k);
        std::string name; // every seventh name is empty
        if (k % 7 != 0) {
            name = "s";
            name += std::to_string(k);
            name.append(k % 80, 'x');
        }
        symbols.push_back({name, {address, k % 3 == 0 ? 4u + k % 5 * 8 : 0u}});
    }
    table_fixture f(symbols);
    for (uint32_t address = 0xFF8; address < 0xA000; address += 2) {
        std::string expected = "(none)", holder = "(none)";
        uint32_t holder_size = 0;
        for (const auto &[name, where] : symbols) {
            if (where.first == address && expected == "(none)")
                expected = name;
            bool holds = where.first <= address && address - where.first < where.second;
            if (holds && (holder_size == 0 || where.second < holder_size)) {
                holder = name;
                holder_size = where.second;
            }
        }
        const char *name = nullptr;
        uint32_t length = 0;
        symbol_shape shape{};
        bool found = symbol_name_at(f.t, address, &name, &length, &shape);
        ASSERT_EQ(found ? std::string(name, length) : "(none)", expected) << std::hex << address;
        const symbol *s = symbol_holding(f.t, address);
        ASSERT_EQ(s != nullptr ? std::string(s->name) : "(none)", holder) << std::hex << address;
    }
}

std::string name_of(const char *stem, size_t k)
{
    std::string name = stem;
    name += std::to_string(k);
    return name;
}

// Addresses that the slots of exact names would crowd into one run: the
// table gives the slots up, and the line index still finds every name,
// none for the addresses between.
TEST(symbols, CrowdedAddressesStillFindTheirNames)
{
    // The slots are chosen by the top bits of the address times the hash's
    // multiplier, and 160 symbols make at most 512 slots: 160 addresses
    // whose products have their top 9 bits 0 all start from slot 0, more
    // than may lie in a run from it.
    constexpr uint32_t MULTIPLIER = 0x9E3779B1u;
    std::vector<std::pair<std::string, std::pair<uint32_t, uint32_t>>> symbols;
    for (uint32_t address = 0; symbols.size() < 160; address += 8)
        if (static_cast<uint32_t>(address * MULTIPLIER) >> 23 == 0)
            symbols.push_back({name_of("c", symbols.size()), {address, 0}});
    table_fixture f(symbols);
    EXPECT_EQ(f.t.exact, nullptr);
    for (const auto &[name, where] : symbols) {
        EXPECT_EQ(f.at(where.first), name);
        EXPECT_EQ(f.at(where.first + 4), "");
    }
}

// The slots of exact names, kept for a spread of addresses, against a walk
// over all of them: dense runs, strides of powers of two, both ends of the
// address space, and addresses given twice.
TEST(symbols, SlotsFindEveryAddressAndNoOther)
{
    std::vector<std::pair<std::string, std::pair<uint32_t, uint32_t>>> symbols;
    std::vector<uint32_t> addresses = {0, 1, 0xFFFFFFFF, 0xFFFFFFFE, 0x80000000};
    for (uint32_t k = 0; k < 2000; ++k)
        addresses.push_back(0x06000000 + 8 * k);
    for (uint32_t shift = 4; shift < 32; ++shift)
        for (uint32_t k = 1; k < 40; ++k)
            addresses.push_back(k << shift);
    for (uint32_t address : addresses)
        symbols.push_back({name_of("a", symbols.size()), {address, 0}});
    symbols.push_back({"again", {0x06000008, 0}});
    table_fixture f(symbols);
    table_fixture lines(symbols, SYMBOL_LINES);
    EXPECT_NE(f.t.exact, nullptr);
    EXPECT_EQ(lines.t.exact, nullptr);
    std::vector<uint32_t> probes = addresses;
    for (uint32_t address : addresses)
        for (uint32_t near : {address - 1, address + 1, address + 4, address ^ 0x80000000})
            probes.push_back(near);
    for (uint32_t address : probes) {
        std::string expected;
        for (const auto &[name, where] : symbols)
            if (where.first == address && expected.empty())
                expected = name;
        ASSERT_EQ(f.at(address), expected) << std::hex << address;
        ASSERT_EQ(lines.at(address), expected) << std::hex << address;
    }
}

TEST(symbols, EmptyTable)
{
    table_fixture f({});
    EXPECT_EQ(f.at(0), "");
    EXPECT_EQ(f.holding(0x80000000), "");
}

} // namespace
} // namespace tessel
