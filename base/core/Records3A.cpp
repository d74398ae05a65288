/*
 * Turns the platform's raw 3A results and the device's own answers into fixed history and debug
 * records. The public functions at the end pass their sources to shared fill helpers, which read
 * known fields by offset, gather other words through the Run tables and copy strided arrays with
 * CopyColumn. Where a record outlives the call, an absent source is skipped and the old content
 * stays; BuildMcsRecord starts from a fresh record and lets absent sources read as zeros. The
 * state kept between frames lies in the caller's records: writeIndex picks one slot for all the
 * rings and moves on after they are filled.
 */
#include "base/core/Records3A.h"

#include <algorithm>
#include <cstring>

#include "Convert.h"
#include "base/core/Platform3A.h"

namespace ZqCamera {

namespace {

using Kiv::ByteView;
using Kiv::Field;
using Kiv::Truncate;

// The words of a source from byte offset `first` to byte offset `last`, both included.
struct Run {
    size_t first;
    // A run with one number is a single word. The end is included, so {12, 44} is (44 - 12) / 4 +
    // 1 = 9 words. The end must not lie before the start, or the unsigned subtraction in WordCount
    // wraps.
    size_t last = first;
};

// Where the words come from that mean something to the platform only, in the order of their record.
constexpr Run kAecControlWords[] = {{0x90}, {0xd8}};  // the status service gets the first only
constexpr Run kAecInfoWords[] = {{0x80}, {0xb8}, {0xbc}};
// Gives 1 + 9 + 30 + 18 = 58 words. Byte 48 is passed over here; it is kHaecActiveWord, which
// FillAecRingEntry reads by itself.
constexpr Run kHaecInRing[] = {{4}, {12, 44}, {52, 168}, {184, 252}};
// The order is that of the record, not of the source: 148 and 164 come last, after 252. Sorting
// the runs would keep the length of 38 words, so it would still compile, but would put words in
// the wrong places.
constexpr Run kHaecInMcsRecord[] = {{4, 20},    {28},  {36},  {44, 48}, {56, 60},   {72, 84},
                                    {96, 108},  {116}, {124}, {168},    {184, 204}, {212, 228},
                                    {240, 244}, {252}, {148}, {164}};
constexpr Run kAfInfoWords[] = {{8}, {12}, {0x14}};
constexpr Run kAfLensWords[] = {{0x20, 0x30}};
// Here too the order matters: 0xa4 goes before 0xa0. The runs add up to 5 + 7 + 1 + 1 + 4 = 18
// words.
constexpr Run kAfExifHead[] = {{0x8c, 0x9c}, {0x10, 0x28}, {0xa4}, {0xa0}, {0xa8, 0xb4}};
constexpr Run kAfExifTail[] = {{4}, {0xb8, 0xc8}};
constexpr Run kAwbExifInRing[] = {{0}, {12, 16}, {0x20, 0x28}, {0x40, 0x4c}};
constexpr Run kAwbExifDebugHead[] = {{0, 260}};
// The head ends with the word at 260 and this starts at 292, so the bytes between them are in
// neither run.
constexpr Run kAwbExifDebugTail[] = {{292, 508}};

// The HAEC's counterpart of AecFrameControl::kActiveWord.
constexpr Field<uint32_t> kHaecActiveWord{48};

// Takes the table as a template argument, so the length is known at compile time and can be part
// of Gather's return type.
template <const auto& Runs>
constexpr size_t WordCount()
{
    size_t count = 0;
    for (const Run& run : Runs) {
        count += (run.last - run.first) / sizeof(uint32_t) + 1;
    }
    return count;
}

// The result's type carries the length, so a table that does not fill its field does not compile.
template <const auto& Runs>
PlatformWords<WordCount<Runs>()> Gather(ByteView source)
{
    // An empty source gives a full set of zeros, not an empty result. A caller that wants to keep
    // its old words must therefore test the source before it assigns.
    PlatformWords<WordCount<Runs>()> gathered{};
    // Runs on across all the runs, so their words are packed without gaps whatever the distance
    // between them in the source.
    size_t next = 0;
    for (const Run& run : Runs) {
        for (size_t offset = run.first; offset <= run.last; offset += sizeof(uint32_t)) {
            gathered.words[next++] = source.Get<uint32_t>(offset);
        }
    }
    return gathered;
}

// Writes the first `count` words from an array of the source whose elements lie `stride` apart.
template <size_t Capacity>
void CopyColumn(PlatformWords<Capacity>& to, ByteView source, Field<uint32_t> first, size_t stride,
                size_t count = Capacity)
{
    // The count must not exceed the capacity. Words from count onwards keep what they held, so a
    // shorter copy into a reused record leaves older words behind it.
    for (size_t i = 0; i < count; ++i) {
        to.words[i] = source.Get(first.At(i, stride));
    }
}

// Any nonzero word becomes 1. Plain narrowing to a byte would turn a word such as 256 into 0.
uint8_t Flag(ByteView source, Field<uint32_t> field)
{
    return source.Get(field) != 0 ? 1 : 0;
}

uint32_t ExposureTime(ByteView control, uint64_t unit, uint32_t entry = 0)
{
    using namespace AecFrameControl;
    // Divides in 64 bits and narrows afterwards, dropping the remainder: 33333333 ns is 33333 in
    // microseconds and 33 in milliseconds.
    return static_cast<uint32_t>(control.Get(kExposureTimeNs.At(entry, kEntrySize)) / unit);
}

int32_t LightValue(ByteView control)
{
    return Truncate<int32_t>(control.Get(AecFrameControl::kLightValue));
}

// The part of an entry that the ring and the phase-detection record have in common.
void FillAec(AecHistoryEntry& entry, const Sources3A& sources, uint64_t exposureUnit)
{
    // The two sources are tested separately, so when one is absent an entry can hold new values
    // from the other beside those of the frame that used the slot before.
    if (const ByteView control = sources.aecControl) {
        entry.controlLightValue = LightValue(control);
        entry.exposureTime = ExposureTime(control, exposureUnit);
        entry.linearGain = control.Get(AecFrameControl::kLinearGain);
        entry.controlWords = Gather<kAecControlWords>(control);
    }
    if (const ByteView info = sources.aecInfo) {
        entry.averageLuma = info.Get(AecFrameInfo::kAverageLuma);
        entry.settled = Flag(info, AecFrameInfo::kSettled);
        entry.infoWords = Gather<kAecInfoWords>(info);
    }
}

// When the HAEC is enabled, the light value and the active word come from it instead of from the
// AEC. controlLightValue still comes from the AEC's control data.
void FillAecRingEntry(AecHistoryEntry& entry, const Sources3A& sources, const Answers3A& answers)
{
    using namespace AecFrameControl;
    const ByteView haec = ByteView::Of(answers.haec);
    const bool haecEnabled = answers.haecEnabled != 0;

    FillAec(entry, sources, Kiv::kNsPerUs);
    if (const ByteView control = sources.aecControl) {
        // In milliseconds, while exposureTime of the same entry was filled in microseconds by the
        // call above.
        entry.safeExposureTimeMs = ExposureTime(control, Kiv::kNsPerMs, kSafeEntry);
        entry.safeLinearGain = control.Get(kSafeLinearGain);
        // Sits inside the test of the control data, so without that data the active word is not
        // updated, even when it would come from the HAEC.
        entry.activeAecWord = haecEnabled ? haec.Get(kHaecActiveWord) : control.Get(kActiveWord);
    }
    entry.lightValue = haecEnabled ? Truncate<int32_t>(answers.haec.exif_Lv) : answers.lightValue;
    entry.faceCount = answers.faceCount;
    entry.afterFilter = answers.afterFilter;
    entry.beforeFilter = answers.beforeFilter;
    entry.waveDepth = answers.waveDepth;
    entry.speed = answers.aecSpeed;
    entry.motionSpeed = answers.motionSpeed;
    entry.ratio = answers.aecRatio;
    entry.flickerScene = answers.flickerScene;
    entry.captureIntent = answers.captureIntent;
    entry.aeState = answers.aeState;
    entry.flashState = answers.flashState;
    entry.aeMode = answers.aeMode;
    entry.aeLock = answers.aeLock;
    entry.lightLux = answers.lightLux;
    entry.flickerShutter = answers.flickerShutter;
    entry.flickerGain = answers.flickerGain;
    // Gathered whether or not the HAEC is enabled.
    entry.haec = Gather<kHaecInRing>(haec);
    entry.zero = 0;
}

AwbGainEntry GainsOf(ByteView control)
{
    using namespace AwbFrameControl;
    return {control.Get(kRedGain), control.Get(kGreenGain), control.Get(kBlueGain),
            control.Get(kColorTemperature)};
}

uint32_t AwbEntryCount(ByteView control)
{
    // The count comes from the platform and limits the writes into the lists, so it is cut to
    // their capacity before use.
    return std::min(control.Get(AwbFrameControl::kEntryCount), AwbEntryList::kCapacity);
}

void FillAwbEntries(AwbEntryList& list, ByteView control)
{
    using namespace AwbFrameControl;
    const uint32_t count = AwbEntryCount(control);
    CopyColumn(list.first, control, kEntryFirst, kEntrySize, count);
    CopyColumn(list.second, control, kEntrySecond, kEntrySize, count);
    // The third values lie in an array of their own, word after word, while the first and second
    // are spaced by the size of a whole entry.
    CopyColumn(list.third, control, kEntryThird, sizeof(uint32_t), count);
    list.count = count;
}

// Zeroes what the label leaves of the field, where a longer one may have stood before.
template <size_t Size>
void CopyLabel(char (&field)[Size], ByteView control, size_t index)
{
    using namespace AwbFrameControl;
    // The control data holds the label's address, not its text. Without an address the field is
    // left as it is.
    if (const ByteView label{control.Get(kLabel.At(index, kLabelledValueSize)), Size}) {
        // A label as long as the field fills it without a closing zero, so readers must go by the
        // field's size.
        std::fill(field + label.Text().copy(field, Size), field + Size, '\0');
    }
}

void FillAwb(AwbPhaseDetectionEntry& entry, ByteView control)
{
    using namespace AwbFrameControl;
    entry.gains = GainsOf(control);
    entry.controlWord = control.Get(kPhaseDetectionWord);
    entry.entryCount = AwbEntryCount(control);
    entry.middleEntryThird = control.Get(kEntryThird.At(1));
    // No count is passed here, so the whole field is filled, including elements beyond entryCount.
    // Readers have to use that count to tell which ones are valid.
    CopyColumn(entry.entryFirst, control, kEntryFirst, kEntrySize);
    CopyColumn(entry.entrySecond, control, kEntrySecond, kEntrySize);
    CopyColumn(entry.labelledValues, control, kLabelledValue, kLabelledValueSize);
    for (size_t i = 0; i < AwbPhaseDetectionEntry::kMatrixCount; ++i) {
        entry.matrixFlags[i] = Flag(control, kMatrixFlag.At(i, kMatrixSize));
        // The index i steps from matrix to matrix, and the stride of one word then steps through
        // the elements inside it.
        CopyColumn(entry.matrices[i], control, kMatrix.At(i, kMatrixSize), sizeof(uint32_t));
        CopyColumn(entry.matrixVectors[i], control, kMatrixVector.At(i, kMatrixSize), sizeof(uint32_t));
    }
}

// An array that has no address reads as zero.
template <typename T>
T AfdElement(ByteView afd, Field<const T*> array, size_t cell)
{
    // The source holds just the array's address, so the array must still be alive during the call.
    // Asking for cell + 1 elements makes the wanted one the last: cell 0 needs one element.
    return Kiv::PackedArray<T>(afd.Get(array), cell + 1)[cell];
}

AfdPair AfdPairAt(ByteView afd, size_t cell)
{
    return {AfdElement(afd, AfdFrameInfo::kArrayA, cell), AfdElement(afd, AfdFrameInfo::kArrayB, cell)};
}

void FillAf(AfHistoryEntry& entry, const Sources3A& sources)
{
    if (const ByteView info = sources.afInfo) {
        entry.settled = Flag(info, AfFrameInfo::kSettled);
        entry.shortWord = info.Get(AfFrameInfo::kShortWord);
        entry.infoWords = Gather<kAfInfoWords>(info);
        entry.lensWords = Gather<kAfLensWords>(info);
        entry.flag = Flag(info, AfFrameInfo::kFlag);
    }
    if (const ByteView afd = sources.afdInfo) {
        entry.firstAfdPair = AfdPairAt(afd, 0);
        entry.firstAfdC = AfdElement(afd, AfdFrameInfo::kArrayC, 0);
    }
}

void FillAfExif(AfExifEntry& entry, const Sources3A& sources)
{
    if (const ByteView exif = sources.afExif) {
        entry.head = Gather<kAfExifHead>(exif);
        entry.tail = Gather<kAfExifTail>(exif);
    }

    const ByteView afd = sources.afdInfo;
    // Widened before multiplying, because a 32-bit product could wrap to a small number and pass
    // the tests below. An absent source gives 0 cells, which matches neither.
    const uint64_t cells = uint64_t{afd.Get(AfdFrameInfo::kColumns)} * afd.Get(AfdFrameInfo::kRows);
    // Cell 0 is stored here for a full grid as well. With any other number of cells both single
    // and grid keep their old content.
    if (cells == 1 || cells == AfExifEntry::kGridCells) {
        entry.single = AfdPairAt(afd, 0);
    }
    if (cells == AfExifEntry::kGridCells) {
        for (size_t cell = 0; cell < cells; ++cell) {
            entry.grid[cell] = AfdPairAt(afd, cell);
        }
    }
}

}  // namespace

void AppendToRings(debug_3A_info& info, const Sources3A& sources, const Answers3A& answers)
{
    // The remainder keeps the slot inside the rings whatever value the stored index has.
    const uint32_t next = info.writeIndex % debug_3A_info::kRingSize;
    FillAecRingEntry(info.aec[next], sources, answers);
    // GainsOf would return zeros for an absent source, so without this test the slot's old gains
    // would be overwritten.
    if (sources.awbControl) {
        info.awbGains[next] = GainsOf(sources.awbControl);
    }
    if (sources.awbExif) {
        info.awbExif[next] = Gather<kAwbExifInRing>(sources.awbExif);
    }
    info.af[next].afMark = answers.afMark;
    FillAf(info.af[next], sources);
    FillAfExif(info.afExif[next], sources);
    // Moves on once, after all the rings are filled, so that one slot number means the same frame
    // in each of them. From the last slot it returns to 0.
    info.writeIndex = (next + 1) % debug_3A_info::kRingSize;
}

// An absent source reads as zeros, which is what this record wants.
Mcs3AHistoryRecord BuildMcsRecord(const Sources3A& sources, const Answers3A& answers)
{
    // Members not named here are still initialized, which lets the helpers below skip what is
    // absent. Unlike the ring entry, lightValue is taken from the answers even when the HAEC is
    // enabled.
    Mcs3AHistoryRecord record{
        .controlLightValue = LightValue(sources.aecControl),
        .exposureTimeMs = ExposureTime(sources.aecControl, Kiv::kNsPerMs),
        .linearGain = sources.aecControl.Get(AecFrameControl::kLinearGain),
        .aecControlWord = Gather<kAecControlWords>(sources.aecControl).words[0],
        .averageLuma = sources.aecInfo.Get(AecFrameInfo::kAverageLuma),
        .aecSettled = static_cast<uint8_t>(sources.aecInfo.Get(AecFrameInfo::kSettled)),
        .faceCount = static_cast<uint8_t>(answers.faceCount),
        .lightValue = answers.lightValue,
        .flickerGain = answers.flickerGain,
        .flickerShutter = answers.flickerShutter,
        .haec = Gather<kHaecInMcsRecord>(ByteView::Of(answers.haec)),
        .awbGains = GainsOf(sources.awbControl),
        .afShortWord = sources.afInfo.Get(AfFrameInfo::kShortWord),
        .afLensWords = Gather<kAfLensWords>(sources.afInfo),
        .afMark = answers.afMark,
        .firstAfdPair = AfdPairAt(sources.afdInfo, 0),
        .historyMark = answers.historyMark,
        .sensorModeIndex = answers.sensorModeIndex,
        .waveDepth = answers.waveDepth,
        .beforeFilter = answers.beforeFilter,
        .afterFilter = answers.afterFilter,
        .laserDistance = answers.laser.distance,
    };
    FillAfExif(record.afExif, sources);
    // Copies as many bytes as the record's field has, so that field must not be larger than the 40
    // characters in the answers.
    std::memcpy(record.sensorName, answers.sensorName, sizeof(record.sensorName));

    using namespace AwbFrameControl;
    FillAwbEntries(record.awbEntries, sources.awbControl);
    for (size_t i = 0; i < std::size(record.awbValues); ++i) {
        CopyLabel(record.awbValues[i].label, sources.awbControl, i);
        record.awbValues[i].value = sources.awbControl.Get(kLabelledValue.At(i, kLabelledValueSize));
    }
    return record;
}

// The slot indexes three arrays without a check, so the caller must keep it in range. Exposure
// time is in milliseconds here, and in microseconds in the ring.
void FillPhaseDetectionSlot(debug_3A_infoPD& record, size_t slot, const Sources3A& sources)
{
    FillAec(record.aec[slot], sources, Kiv::kNsPerMs);
    // FillAwb does not test its source and would write zeros over the slot.
    if (sources.awbControl) {
        FillAwb(record.awb[slot], sources.awbControl);
    }
    FillAf(record.af[slot], sources);
}

void FillAwbDebugBlock(AwbDebugBlock& block, const Sources3A& sources)
{
    if (const ByteView exif = sources.awbExif) {
        block.exifHead = Gather<kAwbExifDebugHead>(exif);
        for (size_t i = 0; i < std::size(block.exifFlags); ++i) {
            block.exifFlags[i] = Flag(exif, AwbExif::kFlags.At(i));
        }
        block.exifTail = Gather<kAwbExifDebugTail>(exif);
    }
    if (const ByteView control = sources.awbControl) {
        using namespace AwbFrameControl;
        FillAwbEntries(block.entries, control);
        CopyColumn(block.labelledValues, control, kLabelledValue, kLabelledValueSize);
        // Labels and values lie in separate arrays here but share the index: label i belongs to
        // word i of labelledValues.
        for (size_t i = 0; i < kAwbLabelCount; ++i) {
            CopyLabel(block.labels[i], control, i);
        }
    }
}

}  // namespace ZqCamera
