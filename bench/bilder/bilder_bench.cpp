// Planted picture files against a real page: the front end's decoding
// (qt::BildDekodieren, the walk and the decode a file gets at load) of a GIF whose frame of
// 20000 x 20000 pixels sits on a picture of 16 x 16, refused by its
// structure, against the decode of a page-sized GIF; for comparison what
// Qt's reader alone spends on the planted one. And the costliest refusal
// the walk makes (a PNG stating a page whose data is blocks with codes of
// their own that unpack to nothing) against the decode of a page-sized PNG.
// And metadata: a PNG of 16 x 16 under 60 MB of text, one whose compressed
// texts unpack to 34 MB, a JPEG with 1,000 comments of 64 KB, each refused
// by its walk, against what Qt's readers alone spent on them, what the most
// metadata the walk lets through costs, and the decode of a page-sized PNG
// and JPEG; and the PNG of 46 bytes whose text chunk states 2 GB.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <string>
#include <vector>

#include "qt/dienste.h"
#include "tests/bildbau.h"
#include "ui/bildrahmen.h"

namespace {

namespace bb = qz::testing::bildbau;

qz::Bytes AlsBytes(const std::string& s) { return qz::Bytes(s.begin(), s.end()); }

const qz::Bytes& GeplantesGif() {
    static const qz::Bytes gif =
        AlsBytes(bb::Gif(16, 16, {{0, 0, 20000, 20000, bb::LzwLangeKetten(std::uint64_t{20000} * 20000)}}));
    return gif;
}

const qz::Bytes& SeitenGif() {
    static const qz::Bytes gif = AlsBytes(bb::Gif(2480, 3508, {bb::MusterRahmen(0, 0, 2480, 3508)}));
    return gif;
}

void BM_GeplantesGifAbgewiesen(benchmark::State& state) {
    const qz::Bytes& gif = GeplantesGif();
    for (auto _ : state) {
        const QImage bild = qz::qt::BildDekodieren(gif);
        if (!bild.isNull()) state.SkipWithError("angenommen");
    }
    state.counters["Bytes"] = static_cast<double>(gif.size());
}
BENCHMARK(BM_GeplantesGifAbgewiesen)->Unit(benchmark::kMicrosecond);

void BM_SeitenGifDekodiert(benchmark::State& state) {
    const qz::Bytes& gif = SeitenGif();
    for (auto _ : state) {
        const QImage bild = qz::qt::BildDekodieren(gif);
        if (bild.width() != 2480) state.SkipWithError("nicht dekodiert");
    }
    state.counters["Bytes"] = static_cast<double>(gif.size());
}
BENCHMARK(BM_SeitenGifDekodiert)->Unit(benchmark::kMillisecond);

// What Qt's GIF reader alone spends on the planted one: what the program
// spent before at every load and every draw.
void BM_GeplantesGifNurQt(benchmark::State& state) {
    const qz::Bytes& gif = GeplantesGif();
    QByteArray roh(reinterpret_cast<const char*>(gif.data()), static_cast<qsizetype>(gif.size()));
    for (auto _ : state) {
        QBuffer puffer(&roh);
        puffer.open(QIODevice::ReadOnly);
        QImageReader leser(&puffer, "gif");
        QImage bild;
        leser.read(&bild);
        benchmark::DoNotOptimize(bild);
    }
}
BENCHMARK(BM_GeplantesGifNurQt)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PngLeererCodebloeckeAbgewiesen(benchmark::State& state) {
    const std::string bloecke = bb::Zlib(bb::LeereCodebloecke(200000), "");
    const qz::Bytes png = AlsBytes(bb::PngGrau(2480, 3508, {}, &bloecke));
    for (auto _ : state) {
        const QImage bild = qz::qt::BildDekodieren(png);
        if (!bild.isNull()) state.SkipWithError("angenommen");
    }
    state.counters["Bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_PngLeererCodebloeckeAbgewiesen)->Unit(benchmark::kMillisecond);

// A page in bands of four colours, as Qt's writer encodes it.
qz::Bytes Seite(const char* format) {
    QImage seite(2480, 3508, QImage::Format_RGB32);
    const QRgb farben[4] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(200, 30, 30), qRgb(30, 30, 200)};
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x) seite.setPixel(x, y, farben[bb::Muster(x / 7, y / 5)]);
    QByteArray roh;
    QBuffer puffer(&roh);
    puffer.open(QIODevice::WriteOnly);
    seite.save(&puffer, format);
    return qz::Bytes(roh.begin(), roh.end());
}

// What a load spends: the walk, then the decode; a draw spends the decode.
void Dekodieren(benchmark::State& state, const qz::Bytes& bytes, int breite) {
    for (auto _ : state) {
        const QImage bild = qz::qt::BildDekodieren(bytes);
        if (bild.width() != breite) state.SkipWithError("nicht dekodiert");
    }
    state.counters["Bytes"] = static_cast<double>(bytes.size());
}

void Abweisen(benchmark::State& state, const qz::Bytes& bytes) {
    for (auto _ : state) {
        const QImage bild = qz::qt::BildDekodieren(bytes);
        if (!bild.isNull()) state.SkipWithError("angenommen");
    }
    state.counters["Bytes"] = static_cast<double>(bytes.size());
}

// Qt's reader alone, as the program decoded before the walk bounded it.
void NurQt(benchmark::State& state, const qz::Bytes& bytes, const char* format) {
    QByteArray roh(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    for (auto _ : state) {
        QBuffer puffer(&roh);
        puffer.open(QIODevice::ReadOnly);
        QImageReader leser(&puffer, format);
        QImage bild;
        leser.read(&bild);
        benchmark::DoNotOptimize(bild);
    }
}

void BM_SeitenPngDekodiert(benchmark::State& state) { Dekodieren(state, Seite("PNG"), 2480); }
BENCHMARK(BM_SeitenPngDekodiert)->Unit(benchmark::kMillisecond);

void BM_SeitenJpegDekodiert(benchmark::State& state) { Dekodieren(state, Seite("JPEG"), 2480); }
BENCHMARK(BM_SeitenJpegDekodiert)->Unit(benchmark::kMillisecond);

// A text chunk of `bytes` bytes in all, length, type and check sum included.
std::string Text(std::size_t bytes) {
    return bb::PngBlock("tEXt", "Comment" + std::string(1, '\0') + std::string(bytes - 12 - 8, 't'));
}

const qz::Bytes& TextPng() {
    static const qz::Bytes png = AlsBytes(bb::PngGrau(16, 16, {Text(std::size_t{60} << 20)}));
    return png;
}
void BM_TextPngAbgewiesen(benchmark::State& state) { Abweisen(state, TextPng()); }
BENCHMARK(BM_TextPngAbgewiesen)->Unit(benchmark::kMicrosecond);
void BM_TextPngNurQt(benchmark::State& state) { NurQt(state, TextPng(), "png"); }
BENCHMARK(BM_TextPngNurQt)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_TextPngAnDerGrenze(benchmark::State& state) {
    Dekodieren(state, AlsBytes(bb::PngGrau(16, 16, {Text(qz::ui::kBildBeiwerkGrenze)})), 16);
}
BENCHMARK(BM_TextPngAnDerGrenze)->Unit(benchmark::kMillisecond);

// `texte` compressed texts of zero bytes, each unpacking to 1 + 258 k bytes,
// about `menge` in all; with their check sums, so the reader keeps them.
qz::Bytes GepackterTextPng(std::uint64_t menge, int texte) {
    const std::uint64_t je = 1 + (menge / texte - 1) / 258 * 258;
    const std::string text = bb::Zlib(bb::NullenFest(je), std::string(je, '\0'));
    const std::vector<std::string> bloecke(texte, bb::PngBlock("zTXt", std::string("Comment\0\0", 9) + text));
    return AlsBytes(bb::PngGrau(16, 16, bloecke));
}
const qz::Bytes& TextbombenPng() {
    static const qz::Bytes png = GepackterTextPng(std::uint64_t{2480} * 3508 * 4, 8);
    return png;
}
void BM_TextbombenPngAbgewiesen(benchmark::State& state) { Abweisen(state, TextbombenPng()); }
BENCHMARK(BM_TextbombenPngAbgewiesen)->Unit(benchmark::kMicrosecond);
void BM_TextbombenPngNurQt(benchmark::State& state) { NurQt(state, TextbombenPng(), "png"); }
BENCHMARK(BM_TextbombenPngNurQt)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_GepackterTextPngAnDerGrenze(benchmark::State& state) {
    Dekodieren(state, GepackterTextPng(qz::ui::kBildBeiwerkGrenze, 1), 16);
}
BENCHMARK(BM_GepackterTextPngAnDerGrenze)->Unit(benchmark::kMillisecond);

const qz::Bytes& KommentarJpeg() {
    static const qz::Bytes jpeg = AlsBytes(bb::JpegMit(bb::JpegSegmente(0xFE, std::size_t{1000} * (2 + 65535))));
    return jpeg;
}
void BM_KommentarJpegAbgewiesen(benchmark::State& state) { Abweisen(state, KommentarJpeg()); }
BENCHMARK(BM_KommentarJpegAbgewiesen)->Unit(benchmark::kMicrosecond);
void BM_KommentarJpegNurQt(benchmark::State& state) { NurQt(state, KommentarJpeg(), "jpeg"); }
BENCHMARK(BM_KommentarJpegNurQt)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_KommentarJpegAnDerGrenze(benchmark::State& state) {
    Dekodieren(state, AlsBytes(bb::JpegMit(bb::JpegSegmente(0xFE, qz::ui::kBildBeiwerkGrenze))), 8);
}
BENCHMARK(BM_KommentarJpegAnDerGrenze)->Unit(benchmark::kMillisecond);

// 46 bytes: Qt's reader alone allocates and fills 2 GB for them, seconds
// (not run here).
void BM_Png46Abgewiesen(benchmark::State& state) {
    Abweisen(state, AlsBytes(bb::PngKopf(8, 8) + bb::PngBlockAbgeschnitten("tEXt", 0x7FFFFFFF, "Titel")));
}
BENCHMARK(BM_Png46Abgewiesen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The image readers are plugins, found through the application.
    QCoreApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
