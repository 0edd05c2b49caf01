// What the element network costs: one link call, one data read, and events pushed through a
// chain of ten fan-outs, each writing a memory on its way.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "elements/hub.h"
#include "elements/links.h"
#include "elements/memory.h"

namespace {

using namespace kestrune::elements;

struct Counter : Element {
    void doCount(TData& value, std::uint16_t) { sum += value.toInt(); }
    void get(TData& out, std::uint16_t) { out = TData(std::int32_t(sum)); }
    std::int64_t sum = 0;
};

void linkCall(benchmark::State& state) {
    setDeliveryEnabled(true);
    Counter counter;
    const EventLink link = eventLink<&Counter::doCount>(counter);
    TData value(1);
    for (auto _ : state) {
        fire(link, value);
        benchmark::DoNotOptimize(counter.sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(linkCall);

void unjoinedLinkCall(benchmark::State& state) {
    setDeliveryEnabled(true);
    const EventLink link;
    TData value(1);
    for (auto _ : state) {
        fire(link, value);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(unjoinedLinkCall);

void dataLinkRead(benchmark::State& state) {
    Counter counter;
    const DataLink link = dataLink<&Counter::get>(counter);
    for (auto _ : state) {
        TData out = read(link);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(dataLinkRead);

// Stage i: a fan-out whose output 0 writes memory i and whose output 1 goes on to stage i+1.
struct Chain {
    static constexpr int kStages = 10;
    std::array<THIHub, kStages> hubs;
    std::array<THIMemory, kStages> memories;
    Counter end;

    Chain() {
        for (int i = 0; i < kStages; ++i) {
            hubs[i].onEvent.resize(2);
            hubs[i].onEvent[0] = eventLink<&THIMemory::doValue>(memories[i]);
            hubs[i].onEvent[1] = i + 1 < kStages ? eventLink<&THIHub::doEvent>(hubs[i + 1])
                                                 : eventLink<&Counter::doCount>(end);
        }
    }
    EventLink entry() { return eventLink<&THIHub::doEvent>(hubs[0]); }
};

template <class Make>
void chainOfTen(benchmark::State& state, Make make) {
    setDeliveryEnabled(true);
    Chain chain;
    const EventLink entry = chain.entry();
    for (auto _ : state) {
        TData value = make();
        fire(entry, value);
        benchmark::DoNotOptimize(chain.end.sum);
    }
    // One item is one event through all ten stages (twenty element calls).
    state.SetItemsProcessed(state.iterations());
    state.counters["link calls/s"] =
        benchmark::Counter(double(state.iterations()) * (2 * Chain::kStages + 1), benchmark::Counter::kIsRate);
}

void chainOfTenIntegers(benchmark::State& state) {
    chainOfTen(state, [] { return TData(42); });
}
BENCHMARK(chainOfTenIntegers);

void chainOfTenPaths(benchmark::State& state) {
    // A path longer than the small-string buffer, as playlist entries are.
    chainOfTen(state, [] { return TData("C:\\Music\\Some Band\\Some Album\\07 - Some Song.mp3"); });
}
BENCHMARK(chainOfTenPaths);

}  // namespace
