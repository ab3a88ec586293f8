// Loading a table file of about 6.5 MB (cards and texts), against a plain copy of the same bytes.
// The boot hands the loader the file's bytes and reads one table per frame; the load figures count
// the bytes of the whole file, and the frames alone are measured apart over a file of empty tables.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "../tests/data/table_file_builder.h"
#include "data/base_data.h"
#include "data/table_checksums.h"
#include "data/table_file_blocks.h"
#include "platform/app.h"
#include "platform/log.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void writeCard(RecordBytes& rows, std::int32_t id) {
  rows.int32(id).text("card_name_" + std::to_string(id)).int32(1).text("card_dec_" + std::to_string(id));
  for (int i = 0; i < 5; ++i) rows.int32(i);
  rows.text("frame_gold").text("icon_sword");
  for (int i = 0; i < 17; ++i) rows.int32(id + i);
  rows.text("40_90").int32(0).int32(0).int32(0).int32(0).text("").text("3|7\\12");
  rows.next();
}

void writeText(RecordBytes& rows, std::int32_t id) {
  const std::string key = "text_" + std::to_string(id);
  rows.text(key).text("云峰问道 " + key).text("雲峰問道 " + key).text("The cloud peak, " + key).next();
}

const Bytes& generatedFile() {
  static const Bytes bytes = [] {
    RecordBytes cards, texts;
    for (std::int32_t id = 1; id <= 16000; ++id) writeCard(cards, id);
    for (std::int32_t id = 1; id <= 40000; ++id) writeText(texts, id);
    TableFileBuilder file;
    file.emptyTables({"CardBaseVo", "LanguageBaseVo"}).block("CardBaseVo", cards).block("LanguageBaseVo", texts);
    return file.bytes();
  }();
  return bytes;
}

const Bytes& emptyTablesFile() {
  static const Bytes bytes = TableFileBuilder().emptyTables().padding(64).bytes();
  return bytes;
}

void clearTables() {
  BaseData::CardBaseMap.clear();
  BaseData::LanguageBaseMap.clear();
  BaseData::CardLevelIDMap.clear();
}

// Runs the boot's load of `bytes` frame by frame to its end.
void loadFrameByFrame(engine::App& app, Bytes bytes, benchmark::State& state) {
  engine::Routine load = BaseData::initFromBytes(std::move(bytes), "data.tbl");
  app.scheduler().start(load);
  while (!load.finished()) app.runFrame();
  if (load.error()) state.SkipWithError("the table file did not load");
}

// The boot's whole load: twenty tables, one per frame, into empty maps. The file's bytes are
// handed over as the boot hands over what it read; freeing the previous load is not part of it.
void loadEachIteration(benchmark::State& state, const Bytes& file) {
  engine::App app;
  engine::Log::Capture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    clearTables();
    Bytes bytes = file;
    state.ResumeTiming();
    loadFrameByFrame(app, std::move(bytes), state);
  }
  state.counters["file_MB"] = static_cast<double>(file.size()) / 1e6;
}

void BM_LoadTableFile(benchmark::State& state) {
  loadEachIteration(state, generatedFile());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * generatedFile().size()));
}
BENCHMARK(BM_LoadTableFile)->Unit(benchmark::kMillisecond);

// The same file as the compiler writes it, ending with the checksums the load checks first.
void BM_LoadCheckedTableFile(benchmark::State& state) {
  static const Bytes checked = withChecksumBlock(generatedFile(), chainedBlocks(generatedFile()));
  loadEachIteration(state, checked);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * checked.size()));
}
BENCHMARK(BM_LoadCheckedTableFile)->Unit(benchmark::kMillisecond);

// The frames and per-table steps of the load alone: the same twenty tables, all empty.
void BM_LoadFramesOnly(benchmark::State& state) { loadEachIteration(state, emptyTablesFile()); }
BENCHMARK(BM_LoadFramesOnly)->Unit(benchmark::kMicrosecond);

// The records' own reading of the two filled tables, without the loader's maps, checks and frames.
void BM_ReadRecordsOnly(benchmark::State& state) {
  const Bytes& bytes = generatedFile();
  engine::App app;
  engine::Log::Capture quiet;
  loadFrameByFrame(app, bytes, state);
  ByteArray stream(bytes);
  for (auto _ : state) {
    stream.setPosition(static_cast<std::size_t>(BaseData::FilePosMap.at("CardBaseVo")));
    for (std::int32_t i = stream.readInt(); i > 0; --i) benchmark::DoNotOptimize(stream.readValue<CardBaseVo>());
    stream.setPosition(static_cast<std::size_t>(BaseData::FilePosMap.at("LanguageBaseVo")));
    for (std::int32_t i = stream.readInt(); i > 0; --i) benchmark::DoNotOptimize(stream.readValue<LanguageBaseVo>());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadRecordsOnly)->Unit(benchmark::kMillisecond);

// The memory of the loaded tables alone: copying the two filled maps makes the same records,
// texts and lists in the same map nodes, without reading, parsing or searching.
void BM_CopyLoadedTables(benchmark::State& state) {
  engine::App app;
  engine::Log::Capture quiet;
  loadFrameByFrame(app, generatedFile(), state);
  for (auto _ : state) {
    auto cards = BaseData::CardBaseMap;
    auto texts = BaseData::LanguageBaseMap;
    benchmark::DoNotOptimize(cards);
    benchmark::DoNotOptimize(texts);
    state.PauseTiming();  // as for the load, freeing is not part of it
    cards.clear();
    texts.clear();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * generatedFile().size()));
}
BENCHMARK(BM_CopyLoadedTables)->Unit(benchmark::kMillisecond);

// The floor: a plain copy of the same bytes into a buffer already in memory.
void BM_CopyTableFile(benchmark::State& state) {
  const Bytes& bytes = generatedFile();
  Bytes copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CopyTableFile)->Unit(benchmark::kMillisecond);

}  // namespace
