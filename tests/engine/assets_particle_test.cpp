/*
 * Checks particle systems from the file's text to the moving particles. Small property lists are
 * written as text and turned into a ParticleConfig, either straight through the parser or as
 * temporary resources read by the loading functions, which also find the picture. The simulation
 * tests mostly fill in a config by hand, step it by whole frames and compare counts and positions
 * with numbers worked out beforehand. Two kinds of state outlive a test: the shared texture cache,
 * which the picture tests empty before and after use, and the internal random source, which has to
 * be seeded before a run that is to be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "AssetFixtures.h"
#include "engine/assets/ParticleConfig.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/scene/ParticleSimulation.h"

using namespace engine;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;  // key, XML of the value

// Values go in as they are, without escaping, so the caller chooses the type by its tags and can
// pass an integer, a real or a string.
std::string particleFile(const Entries& entries) {
    std::string body = "<dict>\n";
    for (const auto& [key, value] : entries) body += "  <key>" + key + "</key>" + value + "\n";
    return fixtures::plist(body + "</dict>");
}

// std::to_string writes six decimals, which is enough for the fractions used here, such as 0.125;
// anything smaller than a millionth would come out as 0.
std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }

// A base for tests that count particles: colour and size stay the same over a life, and no
// variance is set. The emission rate follows from the first two arguments, as maxParticles /
// lifespan. A negative duration means that emission never ends by itself.
ParticleConfig steadyConfig(int maxParticles, float lifespan, float duration) {
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.lifespan = lifespan;
    c.duration = duration;
    c.startColor = {1, 1, 1, 1};
    c.finishColor = {1, 1, 1, 1};
    c.startSize = 8;
    c.finishSize = 8;
    return c;
}

// Steps one frame at a time and returns the particle count after each frame (index 0: frame 1).
std::vector<size_t> countsPerFrame(ParticleSimulation& sim, int frames) {
    std::vector<size_t> counts;
    for (int i = 0; i < frames; ++i) {
        // The count is taken after the step, so it includes particles born in this frame and
        // leaves out those that died in it.
        sim.update(kTicksPerFrame);
        counts.push_back(sim.particles().size());
    }
    return counts;
}

}  // namespace

TEST(ParticleConfig, ReadsTheDesignToolKeySet) {
    // The function is called on the spot and its text is gone when it returns, so the parsed value
    // has to own its strings: textureFileName is read from it later.
    PlistValue d = *[] {
        std::string text = particleFile({
            {"emitterType", "<integer>1</integer>"},
            {"duration", real(2.5)},
            {"maxParticles", real(120)},
            {"particleLifespan", real(1.5)},
            {"particleLifespanVariance", real(0.25)},
            {"angle", real(90)},
            {"angleVariance", real(10)},
            {"speed", real(80)},
            {"speedVariance", real(5)},
            {"gravityx", real(3)},
            {"gravityy", real(-9)},
            {"radialAcceleration", real(1)},
            {"radialAccelVariance", real(2)},
            {"tangentialAcceleration", real(4)},
            {"tangentialAccelVariance", real(6)},
            {"startColorRed", real(1)},
            {"startColorGreen", real(0.5)},
            {"startColorBlue", real(0.25)},
            {"startColorAlpha", real(0.75)},
            {"startColorVarianceAlpha", real(0.125)},
            {"finishColorBlue", real(1)},
            {"finishColorVarianceRed", real(0.5)},
            {"startParticleSize", real(32)},
            {"startParticleSizeVariance", real(4)},
            {"finishParticleSize", real(-1)},
            {"finishParticleSizeVariance", real(3)},
            {"rotationStart", real(15)},
            {"rotationStartVariance", real(5)},
            {"rotationEnd", real(180)},
            {"rotationEndVariance", real(20)},
            {"sourcePositionVariancex", real(7)},
            {"sourcePositionVariancey", real(11)},
            {"maxRadius", real(100)},
            {"maxRadiusVariance", real(10)},
            {"minRadius", real(5)},
            {"minRadiusVariance", real(1)},
            {"rotatePerSecond", real(45)},
            {"rotatePerSecondVariance", real(9)},
            {"blendFuncSource", "<integer>1</integer>"},
            {"blendFuncDestination", "<integer>771</integer>"},
            {"textureFileName", "<string>spark.png</string>"},
        });
        return parsePropertyList(text.data(), text.size());
    }();
    ParticleConfig c = ParticleConfig::fromPlist(d);
    EXPECT_EQ(c.emitterMode, EmitterMode::Radius);
    EXPECT_FLOAT_EQ(c.duration, 2.5f);
    EXPECT_EQ(c.maxParticles, 120);
    EXPECT_FLOAT_EQ(c.lifespan, 1.5f);
    EXPECT_FLOAT_EQ(c.lifespanVariance, 0.25f);
    // The rate is not in the file but derived: 120 particles / 1.5 s = 80 a second.
    EXPECT_FLOAT_EQ(c.emissionRate(), 80.0f);
    EXPECT_FLOAT_EQ(c.angle, 90);
    EXPECT_FLOAT_EQ(c.angleVariance, 10);
    EXPECT_FLOAT_EQ(c.speed, 80);
    EXPECT_FLOAT_EQ(c.speedVariance, 5);
    EXPECT_EQ(c.gravity, Vec2(3, -9));
    EXPECT_FLOAT_EQ(c.radialAcceleration, 1);
    EXPECT_FLOAT_EQ(c.radialAccelVariance, 2);
    EXPECT_FLOAT_EQ(c.tangentialAcceleration, 4);
    EXPECT_FLOAT_EQ(c.tangentialAccelVariance, 6);
    EXPECT_EQ(c.startColor, (ParticleColor{1, 0.5f, 0.25f, 0.75f}));
    // Only the alpha key is in the file; a channel without a key reads as 0. The same goes for the
    // finish colour below, where blue alone is given and even alpha is 0.
    EXPECT_EQ(c.startColorVariance, (ParticleColor{0, 0, 0, 0.125f}));
    EXPECT_EQ(c.finishColor, (ParticleColor{0, 0, 1, 0}));
    EXPECT_EQ(c.finishColorVariance, (ParticleColor{0.5f, 0, 0, 0}));
    EXPECT_FLOAT_EQ(c.startSize, 32);
    EXPECT_FLOAT_EQ(c.startSizeVariance, 4);
    // The -1 in the file is a marker for "no change of size", not a size.
    EXPECT_FLOAT_EQ(c.finishSize, ParticleConfig::kSizeSameAsStart);
    EXPECT_FLOAT_EQ(c.finishSizeVariance, 3);
    EXPECT_FLOAT_EQ(c.rotationStart, 15);
    EXPECT_FLOAT_EQ(c.rotationStartVariance, 5);
    EXPECT_FLOAT_EQ(c.rotationEnd, 180);
    EXPECT_FLOAT_EQ(c.rotationEndVariance, 20);
    EXPECT_EQ(c.sourcePositionVariance, Vec2(7, 11));
    EXPECT_FLOAT_EQ(c.maxRadius, 100);
    EXPECT_FLOAT_EQ(c.maxRadiusVariance, 10);
    EXPECT_FLOAT_EQ(c.minRadius, 5);
    EXPECT_FLOAT_EQ(c.minRadiusVariance, 1);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 45);
    EXPECT_FLOAT_EQ(c.rotatePerSecondVariance, 9);
    // The blend factors are passed on as the numbers that stand in the file.
    EXPECT_EQ(c.blendSource, 1u);
    EXPECT_EQ(c.blendDestination, 771u);
    EXPECT_EQ(c.textureFileName, "spark.png");

    // An empty dictionary is a gravity system that runs forever and emits nothing.
    ParticleConfig none = ParticleConfig::fromPlist(PlistValue::emptyDictionary());
    EXPECT_EQ(none.emitterMode, EmitterMode::Gravity);
    EXPECT_EQ(none.maxParticles, 0);
    EXPECT_FLOAT_EQ(none.duration, -1);
    EXPECT_FLOAT_EQ(none.emissionRate(), 0);
}

// Fault found by fuzzing: a file asking for millions of particles made them all and ran out of memory.
TEST(ParticleConfig, AFileAskingForTooManyParticlesGetsTheMostASystemHolds) {
    // The limit is 10000: that number is kept and 10001 is cut. 1e12 does not fit an int, so the
    // limit has to be applied before the value is narrowed. A negative number becomes 0, a system
    // that emits nothing.
    const struct {
        const char* asked;
        int made;
    } rows[] = {{"<integer>10000</integer>", 10000},
                {"<integer>10001</integer>", 10000},
                {"<integer>50000000</integer>", 10000},
                {"<real>1e12</real>", 10000},
                {"<integer>-5</integer>", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        std::string text = particleFile({{"maxParticles", row.asked}});
        std::optional<PlistValue> d = parsePropertyList(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        // Stops the test before an empty result would be dereferenced on the next line.
        ASSERT_TRUE(d.has_value());
        ParticleConfig c = ParticleConfig::fromPlist(*d);
        EXPECT_EQ(c.maxParticles, row.made);
    }
}

TEST(ParticleConfig, EmbeddedPictureIsUnpackedFromBase64OfGzipOfPng) {
    fixtures::TempResources res;
    // The cache is shared by the whole process, so a picture left under the same key by another
    // test would be returned in place of the one unpacked here.
    TextureCache::shared().removeAllTextures();
    // Packed in the reverse of the order in which the loader has to unpack it: base64 outermost,
    // then gzip, then the PNG.
    std::string embedded = fixtures::base64(fixtures::gzip(fixtures::makePng(12, 10)));
    res.addResource("ToolCompleteParticle.plist",
                    particleFile({{"maxParticles", real(10)},
                                  {"particleLifespan", real(1)},
                                  {"textureFileName", "<string>spark (embedded).png</string>"},
                                  {"textureImageData", "<string>" + embedded + "</string>"}}));
    ParticleConfig c = loadParticleConfig("ToolCompleteParticle.plist");
    EXPECT_EQ(c.maxParticles, 10);
    Texture* t = loadParticleTexture(c, "ToolCompleteParticle.plist");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->contentSize(), Size(12, 10));
    // The last pixel, column 11 of row 9: 9 * 12 + 11 = 119, at 4 bytes each. If it is right, the
    // picture was unpacked to its end and the rows are in order. Byte 0 must match the top byte of
    // the pattern's value.
    const uint8_t* p = &t->pixels()[(9 * 12 + 11) * 4];
    EXPECT_EQ(p[0], fixtures::patternPixel(11, 9) >> 24);
    // The unpacked picture is cached under the file name given in the config, although no such
    // file exists. That lets the second load below return the same texture without unpacking
    // again.
    EXPECT_EQ(TextureCache::shared().textureForKey("spark (embedded).png"), t);
    EXPECT_EQ(loadParticleTexture(c, "ToolCompleteParticle.plist"), t);
    TextureCache::shared().removeAllTextures();
}

TEST(ParticleConfig, PictureLookupPrefersFilesAndSurvivesBadData) {
    fixtures::TempResources res;
    TextureCache::shared().removeAllTextures();
    // Each picture has a size of its own, so the size of the texture returned tells which source
    // was used.
    res.addResource("fx/star.png", fixtures::makePng(3, 3));
    res.addResource("star.png", fixtures::makePng(5, 5));
    res.addResource("dot.png", fixtures::makePng(2, 2));
    std::string embedded = fixtures::base64(fixtures::gzip(fixtures::makePng(12, 10)));
    TraceRecorder rec;

    struct Case {
        const char* what;
        std::string particleFile;
        ParticleConfig config;
        Size expected;  // {-1, -1}: no texture at all
    };
    auto with = [](std::string file, std::string data) {
        ParticleConfig c;
        c.textureFileName = std::move(file);
        c.textureImageData = std::move(data);
        return c;
    };
    // The order of search is the particle file's own folder, then the root, then the embedded
    // data. A picture that was asked for but cannot be had gives a texture of size 0 by 0, so the
    // caller still gets an object; null is kept for a config that names no picture and embeds
    // none.
    const Case cases[] = {
        {"next to the particle file", "fx/hint.plist", with("star.png", ""), {3, 3}},
        {"at the root", "hint.plist", with("star.png", ""), {5, 5}},
        {"file beats embedded", "hint.plist", with("dot.png", embedded), {2, 2}},
        {"embedded, no file name", "nameless-9d.plist", with("", embedded), {12, 10}},
        {"corrupt embedded", "bad-9d.plist", with("bad-9d.png", "bm90IGd6aXA="), {0, 0}},
        {"missing file, no data", "hint.plist", with("absent-9d.png", ""), {0, 0}},
        {"no picture at all", "bare-9d.plist", with("", ""), {-1, -1}},
    };
    // The cache is not emptied between rows. The first two both ask for star.png but must get
    // different files, 3 by 3 and 5 by 5, so a cache that went by the bare name would fail the
    // second.
    for (const Case& c : cases) {
        Texture* t = loadParticleTexture(c.config, c.particleFile);
        if (c.expected.width < 0) {
            EXPECT_EQ(t, nullptr) << c.what;
        } else {
            ASSERT_NE(t, nullptr) << c.what;
            EXPECT_EQ(t->contentSize(), c.expected) << c.what;
        }
    }
    std::string logs;
    // The messages are joined so that the checks depend neither on their order nor on what else
    // was logged.
    for (const auto& e : rec.ofKind("log")) logs += e["text"].get<std::string>() + "\n";
    // Data that cannot be unpacked must be reported with the particle file's name: the search text
    // ends in .plist, so the picture's name, bad-9d.png, would not do.
    EXPECT_NE(logs.find("bad-9d.plist"), std::string::npos) << logs;
    EXPECT_NE(logs.find("absent-9d.png"), std::string::npos) << logs;
    EXPECT_NE(logs.find("bare-9d.plist"), std::string::npos) << logs;
    TextureCache::shared().removeAllTextures();
}

TEST(ParticleConfig, MissingFileGivesASystemThatNeverEmits) {
    fixtures::TempResources res;
    TraceRecorder rec;
    ParticleSimulation sim(loadParticleConfig("absent-41.plist"));
    // Two seconds, long enough for any slow emission to show.
    countsPerFrame(sim, 120);
    EXPECT_TRUE(sim.particles().empty());
    // Exactly one message: the failed load reports itself once, and stepping the empty system adds
    // nothing.
    ASSERT_EQ(rec.ofKind("log").size(), 1u);
    EXPECT_NE(rec.ofKind("log")[0]["text"].get<std::string>().find("absent-41.plist"), std::string::npos);
}

TEST(ParticleSimulation, EmitsMaxOverLifespanPerSecondAndParticlesLiveTheirLifespan) {
    // 10 particles over 1 s: one every 6 frames; each is aged by the step it is born in,
    // so it is seen for 59 frames and gone on the 60th.
    ParticleSimulation sim(steadyConfig(10, 1.0f, -1));
    std::vector<size_t> counts = countsPerFrame(sim, 200);
    // The first particle is born in frame 6, is seen through frame 64 and is gone at 65. Births
    // every 6 frames without a break would leave 10 alive at frame 200, those of frames 144 to
    // 198; the 9 expected there needs births to be held back once the system has been full.
    const std::pair<int, size_t> expected[] = {
        {1, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {59, 9}, {60, 10}, {64, 10}, {65, 9}, {71, 9}, {200, 9},
    };
    for (auto [frame, count] : expected) EXPECT_EQ(counts[frame - 1], count) << "frame " << frame;
    // The maximum must hold in every frame, not only in those listed above.
    for (size_t c : counts) EXPECT_LE(c, 10u);
    EXPECT_TRUE(sim.active());
    EXPECT_FALSE(sim.finished());
}

TEST(ParticleSimulation, DurationEndsEmissionAndTheSystemFinishesButKeepsExisting) {
    // One particle a frame for 0.5 s, each living 1 s.
    ParticleSimulation sim(steadyConfig(60, 1.0f, 0.5f));
    // A rate of 60 / 1 s gives one particle a frame, and none has died yet, so the count equals
    // the frame number.
    std::vector<size_t> counts = countsPerFrame(sim, 29);
    EXPECT_TRUE(sim.active());
    EXPECT_EQ(counts.back(), 29u);
    sim.update(kTicksPerFrame);  // frame 30 reaches the duration
    EXPECT_FALSE(sim.active());
    // The frame that reaches the duration still emits its particle: 30, not 29.
    EXPECT_EQ(sim.particles().size(), 30u);
    counts = countsPerFrame(sim, 58);  // frames 31..88
    EXPECT_EQ(counts[29], 29u);        // frame 60: the first particle is gone
    EXPECT_EQ(counts.back(), 1u);      // frame 88: the last one is still there
    // Finished means that emission has ended and no particle is left, so one survivor is enough to
    // hold it back.
    EXPECT_FALSE(sim.finished());
    sim.update(kTicksPerFrame);  // frame 89
    EXPECT_TRUE(sim.finished());
    // Ten more seconds, to show that a finished system does not start again by itself.
    countsPerFrame(sim, 600);
    EXPECT_TRUE(sim.finished());
    EXPECT_TRUE(sim.particles().empty());
}

TEST(ParticleSimulation, StopDrainsAndResetStartsOver) {
    // 60 / 0.5 s is 120 a second, or two a frame, so ten frames make 20.
    ParticleSimulation sim(steadyConfig(60, 0.5f, -1));  // two particles a frame
    countsPerFrame(sim, 10);
    EXPECT_EQ(sim.particles().size(), 20u);
    sim.stop();
    EXPECT_FALSE(sim.active());
    // A life of 30 frames is seen for 29. The last pair, born in frame 10, is gone at frame 39,
    // which is the last of these 29 steps. The first of them, frame 11, still shows all 20, as the
    // oldest pair lives through frame 29.
    std::vector<size_t> counts = countsPerFrame(sim, 29);
    EXPECT_EQ(counts.front(), 20u);  // no new ones
    EXPECT_TRUE(sim.finished());
    // A reset must work on a finished system as well as on a running one, which the second reset
    // below covers.
    sim.reset();
    EXPECT_TRUE(sim.active());
    EXPECT_EQ(sim.elapsed(), 0);
    sim.update(kTicksPerFrame);
    EXPECT_EQ(sim.particles().size(), 2u);
    countsPerFrame(sim, 10);
    sim.reset();  // drops the live particles at once
    EXPECT_TRUE(sim.particles().empty());
}

TEST(ParticleSimulation, ColourSizeAndRotationMoveLinearlyOverALife) {
    ParticleConfig c = steadyConfig(60, 1.0f, -1);
    c.startColor = {1, 0, 0, 1};
    c.finishColor = {0, 0, 1, 0};
    c.startSize = 10;
    c.finishSize = 30;
    c.rotationStart = 0;
    c.rotationEnd = 90;
    ParticleSimulation sim(c);
    // Born in frame 1 and aged in that same step, it has 30 steps behind it and is still in front,
    // since nothing dies before frame 60. Half of its life puts size at 10 + 20 / 2 = 20 and
    // rotation at 45.
    countsPerFrame(sim, 30);  // the first particle has aged 0.5 s
    const Particle& first = sim.particles().front();
    EXPECT_NEAR(first.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(first.color.b, 0.5f, 1e-4);
    EXPECT_NEAR(first.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(first.size, 20.0f, 1e-3);
    EXPECT_NEAR(first.rotation, 45.0f, 1e-3);

    // The marker has to be swapped for the start size and not used as an end value: the size stays
    // 10 at the point where a finish of 30 gave 20.
    c.finishSize = ParticleConfig::kSizeSameAsStart;
    ParticleSimulation same(c);
    countsPerFrame(same, 30);
    EXPECT_FLOAT_EQ(same.particles().front().size, 10.0f);
}

TEST(ParticleSimulation, GravityAndRadiusModesMoveParticlesFromTheirEmitter) {
    ParticleConfig g = steadyConfig(60, 1.0f, -1);
    g.speed = 60;
    g.angle = 0;
    g.gravity = {0, -60};
    ParticleSimulation gravity(g);
    gravity.setEmitterPosition({10, 20});
    gravity.update(kTicksPerFrame);
    ASSERT_EQ(gravity.particles().size(), 1u);
    const Particle& p = gravity.particles()[0];
    EXPECT_EQ(p.startPosition, Vec2(10, 20));
    // Position is counted from the particle's start position and not from the origin: x is 1 here,
    // not 11, although the emitter stands at 10.
    EXPECT_NEAR(p.position.x, 1.0f, 1e-4);        // 60 units/s for one frame
    // Gravity changes the velocity first, -60 / 60 = -1, and the new velocity then moves the
    // particle by -1 / 60. Moving first would leave y at 0 in this frame.
    EXPECT_NEAR(p.position.y, -1.0f / 60, 1e-4);  // velocity after gravity, times the frame
    // A move of the emitter applies to later births only; a live particle keeps the start position
    // it was born with.
    gravity.setEmitterPosition({500, 500});
    gravity.update(kTicksPerFrame);
    EXPECT_EQ(gravity.particles()[0].startPosition, Vec2(10, 20));  // born where the emitter was
    EXPECT_EQ(gravity.particles()[1].startPosition, Vec2(500, 500));

    ParticleConfig r = steadyConfig(60, 1.0f, -1);
    r.emitterMode = EmitterMode::Radius;
    r.maxRadius = 100;
    r.minRadius = 0;
    r.rotatePerSecond = 90;
    ParticleSimulation radius(r);
    // The radius shrinks from 100 to 0 over one second and the angle grows by 90 degrees a second,
    // so half a second gives 50 and 45.
    countsPerFrame(radius, 30);  // the first particle: half its life, 45 degrees on, radius 50
    const Particle& q = radius.particles().front();
    float a = 45.0f * std::numbers::pi_v<float> / 180;
    EXPECT_NEAR(q.radius, 50.0f, 1e-3);
    // The particle lies on the opposite side from its angle: both coordinates are negated, about
    // -35.36 each here.
    EXPECT_NEAR(q.position.x, -std::cos(a) * 50, 1e-3);
    EXPECT_NEAR(q.position.y, -std::sin(a) * 50, 1e-3);
}

TEST(ParticleSimulation, RunsRepeatFromTheSameSeedOfTheInternalSource) {
    // With this many variances a particle's life, speed, place, size and colour all depend on
    // random draws, which gives the seed something to act on.
    ParticleConfig c = steadyConfig(50, 1.2f, 1.5f);
    c.lifespanVariance = 0.4f;
    c.speed = 100;
    c.speedVariance = 40;
    c.angleVariance = 180;
    c.gravity = {0, -30};
    c.radialAcceleration = 5;
    c.radialAccelVariance = 5;
    c.tangentialAccelVariance = 20;
    c.sourcePositionVariance = {10, 5};
    c.startSizeVariance = 3;
    c.startColorVariance = {0.2f, 0.2f, 0.2f, 0};
    auto run = [&](uint64_t seed) {
        // Seeded before the simulation is built, so that whatever it draws, from its first moment
        // on, comes from this seed.
        RandomSource::internal().seed(seed);
        ParticleSimulation sim(c);
        std::vector<float> trace;
        // 150 frames are 2.5 s: the 1.5 s of emission and another second in which particles die
        // off.
        for (int frame = 0; frame < 150; ++frame) {
            sim.update(kTicksPerFrame);
            for (const Particle& p : sim.particles()) {
                // Four numbers for each live particle in each frame. Traces are equal only if the
                // particles also agree in number and order all the way through.
                trace.push_back(p.position.x);
                trace.push_back(p.position.y);
                trace.push_back(p.size);
                trace.push_back(static_cast<float>(p.timeToLive));
            }
        }
        return trace;
    };
    std::vector<float> first = run(99);
    // Two empty traces would be equal as well, so the comparison below needs this first.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(99), first);
    EXPECT_NE(run(100), first);
}
