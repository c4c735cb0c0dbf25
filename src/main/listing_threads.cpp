// Chunks of a long stretch listed on helper threads and joined by the
// caller. Helpers take chunks in order and stay a few chunks ahead of the
// joiner; while the joiner waits for a chunk it lists one itself, so that
// it is never idle and the listing goes on even when no thread could be
// started.
#include "main/listing_threads.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "main/listing.h"

namespace tessel {

namespace {

// A record that a chunk's passes listed: its first command and the end of
// its text in the chunk's text.
struct listed_record {
    uint64_t first;
    size_t text_end;
};

enum chunk_state : int {
    CHUNK_OPEN,   // not taken yet
    CHUNK_TAKEN,  // being listed
    CHUNK_LISTED, // its records and text are ready
};

// The text and records of one chunk. The joiner hands a chunk's store on
// to a later chunk once it is done with it: fresh memory for each chunk
// costs more in the kernel, with several threads, than its listing.
struct chunk_store {
    char *text;
    size_t text_capacity;
    listed_record *records;
    size_t record_capacity;
};

constexpr uint32_t MAX_STORES = 64;
constexpr uint64_t MAX_CHUNKS = 256;

// Each chunk in flight keeps room for its longest record: a listing whose
// records may be longer (a long -g text) is listed on the caller alone, in
// the memory of one.
constexpr size_t MAX_THREADED_ROOM = 256 << 10;

// The text a chunk's first store has room for, per command: more than a
// game's lists take on average, so that the store seldom grows.
constexpr size_t TEXT_PER_COMMAND = 48;

struct store_pool {
    chunk_store stores[MAX_STORES];
    uint32_t count;
};

struct chunk {
    uint64_t begin;    // the first command, where its passes start
    uint64_t limit;    // its passes read the commands before limit
    chunk_store store; // room for one record per command it may read
    size_t count;      // records listed
    uint64_t next;     // the first command of the record after its last
    bool ended;        // the list ends with its last record
    int32_t status;    // then, the status of the last command its passes decoded
    int state;         // a chunk_state, under the lock
};

struct threaded_listing {
    const listing *l;
    const unsigned char *bytes;
    uint64_t available;
    bool complete;
    chunk *chunks;
    uint32_t n_chunks;
    uint32_t ahead; // how many chunks helpers may list ahead of the joiner
    // Under the lock; `changed` tells of a listed chunk, a new `needed`
    // and the end.
    pthread_mutex_t lock;
    pthread_cond_t changed;
    uint32_t next;              // the first chunk that may still be open
    uint32_t needed;            // the joiner needs no chunk before this one
    std::atomic<bool> finished; // the joiner needs nothing more
    store_pool pool;
};

uint64_t min(uint64_t a, uint64_t b) { return a < b ? a : b; }

chunk_store take_store(threaded_listing *t)
{
    chunk_store store{};
    pthread_mutex_lock(&t->lock);
    if (t->pool.count > 0)
        store = t->pool.stores[--t->pool.count];
    pthread_mutex_unlock(&t->lock);
    return store;
}

void give_store(threaded_listing *t, chunk_store store)
{
    pthread_mutex_lock(&t->lock);
    bool kept = t->pool.count < MAX_STORES;
    if (kept)
        t->pool.stores[t->pool.count++] = store;
    pthread_mutex_unlock(&t->lock);
    if (!kept) {
        std::free(store.text);
        std::free(store.records);
    }
}

// Room for `records` records and `text` bytes of text; false when out of
// memory.
bool reserve_store(chunk_store *store, size_t records, size_t text)
{
    if (store->record_capacity < records) {
        auto *grown = static_cast<listed_record *>(std::realloc(store->records, records * sizeof(listed_record)));
        if (grown == nullptr)
            return false;
        store->records = grown;
        store->record_capacity = records;
    }
    if (store->text_capacity < text) {
        size_t capacity = 2 * store->text_capacity > text ? 2 * store->text_capacity : text;
        auto *grown = static_cast<char *>(std::realloc(store->text, capacity));
        if (grown == nullptr)
            return false;
        store->text = grown;
        store->text_capacity = capacity;
    }
    return true;
}

// Lists a chunk's records until its passes need commands past its limit,
// the list ends, its text reaches the budget or the joiner is finished.
// Where a chunk stops early, passes that begin at its `next` command go on
// as its own would. The work is done in locals and the chunk written once
// at the end: neighbouring chunks share cache lines and are listed by
// other threads at the same time.
void list_chunk(threaded_listing *t, chunk *c)
{
    const listing &l = *t->l;
    pass_stream passes;
    pass_stream_init_at(&passes, c->begin);
    bool complete = t->complete && c->limit == t->available;
    size_t records = c->limit - c->begin;
    chunk_store store = take_store(t);
    size_t used = 0;
    size_t count = 0;
    uint64_t next = c->begin;
    bool ended = false;
    bool stored = reserve_store(&store, records, 0);
    while (stored && used < l.threads.text_budget && !t->finished.load(std::memory_order_relaxed)) {
        if (store.text_capacity - used < l.room && !reserve_store(&store, records, used + l.room))
            break;
        const macro_rec *rec = pass_stream_next(&passes, t->bytes, c->limit, complete);
        if (rec == nullptr) {
            ended = !pass_stream_wants_commands(passes);
            break;
        }
        char *end = render_record(l.style, l.first_arg, next, *rec, t->bytes, store.text + used);
        used = static_cast<size_t>(end - store.text);
        store.records[count++] = {next, used};
        next += static_cast<uint64_t>(static_cast<int64_t>(rec->n_gfx));
    }
    c->store = store;
    c->count = count;
    c->next = next;
    c->ended = ended;
    c->status = passes.status;
}

void set_listed(threaded_listing *t, chunk *c)
{
    pthread_mutex_lock(&t->lock);
    c->state = CHUNK_LISTED;
    pthread_cond_broadcast(&t->changed);
    pthread_mutex_unlock(&t->lock);
}

// Under the lock: takes the next chunk to list, in order, at most `ahead`
// in front of the joiner and none that it no longer needs; null when there
// is none for now.
chunk *take_next(threaded_listing *t)
{
    if (t->next < t->needed)
        t->next = t->needed;
    while (t->next < t->n_chunks && t->chunks[t->next].state != CHUNK_OPEN)
        ++t->next;
    if (t->next >= t->n_chunks || t->next >= t->needed + t->ahead || t->finished.load(std::memory_order_relaxed))
        return nullptr;
    chunk *c = &t->chunks[t->next++];
    c->state = CHUNK_TAKEN;
    return c;
}

// Lists a chunk taken under the lock, with the lock released meanwhile.
void list_taken(threaded_listing *t, chunk *c)
{
    pthread_mutex_unlock(&t->lock);
    list_chunk(t, c);
    set_listed(t, c);
    pthread_mutex_lock(&t->lock);
}

void *helper(void *context)
{
    auto *t = static_cast<threaded_listing *>(context);
    pthread_mutex_lock(&t->lock);
    for (;;) {
        if (chunk *c = take_next(t))
            list_taken(t, c);
        else if (t->next >= t->n_chunks || t->finished.load(std::memory_order_relaxed))
            break;
        else
            pthread_cond_wait(&t->changed, &t->lock);
    }
    pthread_mutex_unlock(&t->lock);
    return nullptr;
}

// Chunk k, listed. Until it is, the joiner lists chunks itself: chunk k
// when nobody has taken it, otherwise the next one a helper would take.
chunk *obtain(threaded_listing *t, uint32_t k)
{
    chunk *c = &t->chunks[k];
    pthread_mutex_lock(&t->lock);
    if (t->needed < k) {
        t->needed = k;
        pthread_cond_broadcast(&t->changed);
    }
    while (c->state != CHUNK_LISTED) {
        chunk *work = c;
        if (c->state == CHUNK_OPEN)
            c->state = CHUNK_TAKEN;
        else
            work = take_next(t);
        if (work != nullptr)
            list_taken(t, work);
        else
            pthread_cond_wait(&t->changed, &t->lock);
    }
    pthread_mutex_unlock(&t->lock);
    return c;
}

// Hands the store of a chunk that the joiner is done with to later chunks.
void release_store(threaded_listing *t, chunk *c)
{
    give_store(t, c->store);
    c->store = chunk_store{};
}

const listed_record &record(const chunk &c, size_t k) { return c.store.records[k]; }

size_t text_start(const chunk &c, size_t k) { return k == 0 ? 0 : record(c, k - 1).text_end; }

// Appends the text of records [from, to) of a chunk to the output.
void copy_text(output *out, const chunk &c, size_t from, size_t to)
{
    if (from < to)
        output_append(out, c.store.text + text_start(c, from), record(c, to - 1).text_end - text_start(c, from));
}

// The joiner: lists the records in order from the chunks' texts, moving
// to a later chunk where it begins a record at the same command, and
// listing on itself, with the listing's own passes, where a chunk stopped
// early.
void join(threaded_listing *t, listing *l)
{
    output *out = l->out;
    uint64_t command = l->command; // the first command of the next record
    chunk *current = obtain(t, 0);
    size_t at = 0;        // the next record of current
    size_t copy_from = 0; // its records from here to `at` are still to be copied
    uint32_t candidate = 1;
    size_t candidate_at = 0;
    bool going_on = false; // the listing's passes go on after current's records
    for (;;) {
        // A chunk whose list ended has nothing after its last record, even
        // where the next chunk begins one.
        if (at == current->count && current->ended) {
            copy_text(out, *current, copy_from, at);
            l->command = command;
            pass_stream_init_ended(&l->passes, current->status);
            return;
        }
        // Move to the chunk that holds `command` where it begins a record
        // there, unless the listing's own passes have seen the list end.
        bool may_move = !going_on || pass_stream_wants_commands(l->passes);
        while (may_move && candidate < t->n_chunks && command >= t->chunks[candidate].begin) {
            if (candidate + 1 < t->n_chunks && command >= t->chunks[candidate + 1].begin) {
                ++candidate;
                candidate_at = 0;
                continue;
            }
            chunk *c = obtain(t, candidate);
            while (candidate_at < c->count && record(*c, candidate_at).first < command)
                ++candidate_at;
            if (candidate_at == c->count || record(*c, candidate_at).first != command)
                break; // not yet: the next record may meet it
            copy_text(out, *current, copy_from, at);
            release_store(t, current);
            current = c;
            at = copy_from = candidate_at;
            going_on = false;
            ++candidate;
            candidate_at = 0;
        }

        if (at < current->count) {
            // While the output holds its text, it takes no more than fits.
            size_t pending = record(*current, at).text_end - text_start(*current, copy_from);
            if (out->holding && output_room(out) < pending)
                break;
            ++at;
            command = at < current->count ? record(*current, at).first : current->next;
            continue;
        }

        copy_text(out, *current, copy_from, at);
        copy_from = at;
        // The chunk stopped early: the listing goes on here.
        if (out->holding && output_room(out) < l->room)
            break;
        if (!going_on) {
            pass_stream_init_at(&l->passes, command);
            going_on = true;
        }
        const macro_rec *rec = pass_stream_next(&l->passes, t->bytes, t->available, t->complete);
        if (rec == nullptr) {
            if (!pass_stream_wants_commands(l->passes)) {
                l->command = command;
                return;
            }
            break; // more input is to come
        }
        char *p = output_reserve(out, l->room);
        output_commit(out, render_record(l->style, l->first_arg, command, *rec, t->bytes, p));
        command += static_cast<uint64_t>(static_cast<int64_t>(rec->n_gfx));
    }
    // Paused before the record at `command`: the listing's own passes go
    // on from there.
    copy_text(out, *current, copy_from, at);
    l->command = command;
    pass_stream_init_at(&l->passes, command);
}

uint32_t processors()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    int count = CPU_COUNT(&set);
    return count > 0 ? static_cast<uint32_t>(count) : 1;
}

// A list that has not ended after the warm-up is worth the threads,
// unless its records may be too long for them.
bool has_threads(const listing &l) { return l.threads.threads > 0 && l.room <= MAX_THREADED_ROOM; }

bool past_warm_up(const listing &l)
{
    return has_threads(l) && pass_stream_wants_commands(l.passes) && l.command >= l.threads.warm_up;
}

// While the output holds its text, only a half-empty buffer is worth it.
bool room_to_hold(const listing &l) { return output_room(l.out) >= l.out->capacity / 2; }

} // namespace

thread_settings default_thread_settings()
{
    uint32_t helpers = processors() - 1;
    thread_settings settings{};
    settings.threads = helpers < 7 ? helpers : 7;
    settings.chunk = 8192;
    settings.overlap = 64;
    settings.warm_up = 4 * settings.chunk;
    settings.min_commands = 4 * settings.chunk;
    settings.min_held = 1 << 17;
    settings.text_budget = 1 << 20;
    return settings;
}

bool listing_threads_apply(const listing &l, uint64_t available)
{
    if (!past_warm_up(l) || available < l.command)
        return false;
    if (l.out->holding)
        return available - l.command >= l.threads.min_held && room_to_hold(l);
    return available - l.command >= l.threads.min_commands;
}

uint64_t listing_threads_held_stop(const listing &l) { return has_threads(l) ? l.threads.warm_up : UINT64_MAX; }

void listing_on_threads(listing *l, const unsigned char *bytes, uint64_t available, bool complete)
{
    // A long stretch goes in parts of at most MAX_CHUNKS chunks: the
    // listing's passes then go on from where the part ended. While the
    // output holds its text, a part is about as long as the text that
    // fits, going by the text per command so far, so that little is
    // listed only to be thrown away.
    const thread_settings &s = l->threads;
    uint64_t most = MAX_CHUNKS;
    if (l->out->holding && l->command > 0) {
        uint64_t per_command = l->out->used / l->command + 1;
        most = min(most, output_room(l->out) / per_command / s.chunk + 1);
    }
    uint64_t n_chunks = min((available - l->command + s.chunk - 1) / s.chunk, most);
    if (l->command + n_chunks * s.chunk < available) {
        available = l->command + n_chunks * s.chunk;
        complete = false;
    }
    auto *chunks = static_cast<chunk *>(std::malloc(n_chunks * sizeof(chunk)));
    if (chunks == nullptr)
        return; // the listing goes on without threads
    for (uint64_t k = 0; k < n_chunks; ++k) {
        chunk &c = chunks[k];
        c.begin = l->command + k * s.chunk;
        c.limit = k + 1 < n_chunks ? min(available, c.begin + s.chunk + s.overlap) : available;
        c.store = chunk_store{};
        c.count = 0;
        c.next = c.begin;
        c.ended = false;
        c.status = 0;
        c.state = CHUNK_OPEN;
    }

    threaded_listing t;
    t.l = l;
    t.bytes = bytes;
    t.available = available;
    t.complete = complete;
    t.chunks = chunks;
    t.n_chunks = static_cast<uint32_t>(n_chunks);
    t.ahead = 2 * (s.threads + 1);
    pthread_mutex_init(&t.lock, nullptr);
    pthread_cond_init(&t.changed, nullptr);
    t.next = 0;
    t.needed = 0;
    t.finished.store(false, std::memory_order_relaxed);
    t.pool.count = 0;
    // Stores for the chunks in flight, made here rather than by each
    // thread.
    uint64_t first_stores = min(min(n_chunks, t.ahead + 2), MAX_STORES);
    for (uint64_t i = 0; i < first_stores; ++i) {
        chunk_store store{};
        if (!reserve_store(&store, s.chunk + s.overlap, s.chunk * TEXT_PER_COMMAND + l->room))
            break;
        give_store(&t, store);
    }

    // Helpers that cannot be started leave their share to the joiner.
    uint64_t wanted = min(s.threads, n_chunks - 1);
    pthread_t helpers[64];
    uint32_t started = 0;
    while (started < wanted && started < 64 && pthread_create(&helpers[started], nullptr, helper, &t) == 0)
        ++started;

    join(&t, l);

    pthread_mutex_lock(&t.lock);
    t.finished.store(true, std::memory_order_relaxed);
    pthread_cond_broadcast(&t.changed);
    pthread_mutex_unlock(&t.lock);
    for (uint32_t i = 0; i < started; ++i)
        pthread_join(helpers[i], nullptr);
    for (uint64_t k = 0; k < n_chunks; ++k)
        release_store(&t, &chunks[k]);
    for (uint32_t i = 0; i < t.pool.count; ++i) {
        std::free(t.pool.stores[i].text);
        std::free(t.pool.stores[i].records);
    }
    pthread_cond_destroy(&t.changed);
    pthread_mutex_destroy(&t.lock);
    std::free(chunks);
}

} // namespace tessel
