// Planted picture files against a real page: the front end's decoding
// (qt::BildDekodieren, the walk and the decode a file gets at load) of a GIF whose frame of
// 20000 x 20000 pixels sits on a picture of 16 x 16, refused by its
// structure, against the decode of a page-sized GIF; for comparison what
// Qt's reader alone spends on the planted one. And the costliest refusal
// the walk makes (a PNG stating a page whose data is blocks with codes of
// their own that unpack to nothing) against the decode of a page-sized PNG.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include "qt/dienste.h"
#include "tests/bildbau.h"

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

void BM_SeitenPngDekodiert(benchmark::State& state) {
    // A page in bands of four colours, as Qt's writer compresses it.
    QImage seite(2480, 3508, QImage::Format_RGB32);
    const QRgb farben[4] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(200, 30, 30), qRgb(30, 30, 200)};
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x) seite.setPixel(x, y, farben[bb::Muster(x / 7, y / 5)]);
    QByteArray roh;
    QBuffer puffer(&roh);
    puffer.open(QIODevice::WriteOnly);
    seite.save(&puffer, "PNG");
    const qz::Bytes png(roh.begin(), roh.end());
    for (auto _ : state) {
        const QImage bild = qz::qt::BildDekodieren(png);
        if (bild.width() != 2480) state.SkipWithError("nicht dekodiert");
    }
    state.counters["Bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_SeitenPngDekodiert)->Unit(benchmark::kMillisecond);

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
