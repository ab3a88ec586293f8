// Loading a table file of about 5 MB (cards and texts), against a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../tests/data/table_file_builder.h"
#include "data/base_data.h"
#include "platform/app.h"
#include "platform/log.h"

namespace {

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

const std::vector<std::uint8_t>& generatedFile() {
  static const std::vector<std::uint8_t> bytes = [] {
    RecordBytes cards, texts;
    for (std::int32_t id = 1; id <= 16000; ++id) writeCard(cards, id);
    for (std::int32_t id = 1; id <= 40000; ++id) writeText(texts, id);
    TableFileBuilder file;
    file.emptyTables({"CardBaseVo", "LanguageBaseVo"}).block("CardBaseVo", cards).block("LanguageBaseVo", texts);
    return file.bytes();
  }();
  return bytes;
}

void BM_LoadTableFile(benchmark::State& state) {
  const auto& bytes = generatedFile();
  engine::App app;
  engine::Log::Capture quiet;
  for (auto _ : state) {
    state.PauseTiming();  // the boot loads into empty tables: freeing the previous load is not part of it
    BaseData::CardBaseMap.clear();
    BaseData::LanguageBaseMap.clear();
    state.ResumeTiming();
    engine::Routine load = BaseData::initFromBytes(bytes, "data.tbl");
    app.scheduler().start(load);
    while (!load.finished()) app.runFrame();
    if (load.error()) state.SkipWithError("the generated table file did not load");
  }
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadTableFile)->Unit(benchmark::kMillisecond);

// The records' own reading of the two filled tables, without the loader's maps, checks and frames.
void BM_ReadRecordsOnly(benchmark::State& state) {
  const auto& bytes = generatedFile();
  engine::App app;
  engine::Log::Capture quiet;
  engine::Routine load = BaseData::initFromBytes(bytes, "data.tbl");
  app.scheduler().start(load);
  while (!load.finished()) app.runFrame();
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

void BM_CopyTableFile(benchmark::State& state) {
  const auto& bytes = generatedFile();
  std::vector<std::uint8_t> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CopyTableFile)->Unit(benchmark::kMillisecond);

}  // namespace
