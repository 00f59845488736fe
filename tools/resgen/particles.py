"""Placeholder particle systems: XML property lists in the usual particle-designer key set.

    data = particle_plist("ToolCompleteParticle.plist", "sparkles", "placeholder_particle_sparkles.png")
    plistlib.dump(data, f)

The look picks a parameter set: "sparkles" (an additive golden burst), "bubbles" (slow rising
rings), "water" (a falling blue spray), "smoke" (grey puffs that grow and fade). The texture is a
small white particle (pictures.particle_texture) that the colours tint.
"""

from .colors import name_number

GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 0x0302, 0x0303

LOOKS = {
    "sparkles": dict(
        maxParticles=60, duration=0.8, angle=90.0, angleVariance=360.0, speed=160.0, speedVariance=60.0,
        gravityx=0.0, gravityy=-120.0, particleLifespan=0.7, particleLifespanVariance=0.3,
        start=(1.0, 0.9, 0.35, 1.0), startVar=(0.0, 0.1, 0.2, 0.0), finish=(1.0, 0.6, 0.1, 0.0),
        startParticleSize=28.0, startParticleSizeVariance=10.0, finishParticleSize=6.0,
        sourcePositionVariancex=20.0, sourcePositionVariancey=20.0, blend=(GL_SRC_ALPHA, GL_ONE)),
    "bubbles": dict(
        maxParticles=30, duration=2.0, angle=90.0, angleVariance=25.0, speed=60.0, speedVariance=20.0,
        gravityx=0.0, gravityy=20.0, particleLifespan=2.0, particleLifespanVariance=0.5,
        start=(0.8, 0.95, 1.0, 0.9), startVar=(0.1, 0.05, 0.0, 0.1), finish=(0.8, 0.95, 1.0, 0.0),
        startParticleSize=20.0, startParticleSizeVariance=10.0, finishParticleSize=34.0,
        sourcePositionVariancex=40.0, sourcePositionVariancey=10.0,
        blend=(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)),
    "water": dict(
        maxParticles=80, duration=1.5, angle=90.0, angleVariance=30.0, speed=220.0, speedVariance=40.0,
        gravityx=0.0, gravityy=-500.0, particleLifespan=0.9, particleLifespanVariance=0.2,
        start=(0.3, 0.6, 1.0, 0.9), startVar=(0.05, 0.1, 0.0, 0.1), finish=(0.5, 0.8, 1.0, 0.2),
        startParticleSize=14.0, startParticleSizeVariance=4.0, finishParticleSize=10.0,
        sourcePositionVariancex=6.0, sourcePositionVariancey=4.0,
        blend=(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)),
    "smoke": dict(
        maxParticles=40, duration=2.0, angle=90.0, angleVariance=20.0, speed=40.0, speedVariance=15.0,
        gravityx=8.0, gravityy=15.0, particleLifespan=1.8, particleLifespanVariance=0.5,
        start=(0.6, 0.6, 0.6, 0.6), startVar=(0.05, 0.05, 0.05, 0.1), finish=(0.8, 0.8, 0.8, 0.0),
        startParticleSize=30.0, startParticleSizeVariance=10.0, finishParticleSize=80.0,
        sourcePositionVariancex=15.0, sourcePositionVariancey=5.0,
        blend=(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)),
}


def look_for(name):
    """The look of a particle file named without a look hint: from words in its name."""
    low = name.lower()
    if "bubble" in low:
        return "bubbles"
    if any(w in low for w in ("water", "rain", "splash", "drop")):
        return "water"
    if any(w in low for w in ("smoke", "dust", "steam", "cloud")):
        return "smoke"
    return "sparkles"


def texture_name(look):
    """The shared texture of a look's particle files."""
    return f"placeholder_particle_{look}.png"


def _rgba(prefix, rgba):
    return {f"{prefix}{c}": float(v) for c, v in zip(("Red", "Green", "Blue", "Alpha"), rgba)}


def particle_plist(name, look, texture, duration=None, color=None):
    """The property list (a dict for plistlib) of one particle file.

    `duration` in seconds overrides the look's (-1 emits for ever); `color` ("#rrggbb") sets the
    start colour."""
    p = LOOKS[look]
    start = p["start"]
    if color:
        start = tuple(int(color[i:i + 2], 16) / 255 for i in (1, 3, 5)) + (start[3],)
    # A small name-dependent turn of the emission angle tells two files of one look apart.
    tilt = float(name_number(name, "angle") % 21 - 10)
    data = {
        "configName": name.rsplit(".", 1)[0],
        "maxParticles": p["maxParticles"],
        "duration": float(p["duration"] if duration is None else duration),
        "emitterType": 0,
        "particleLifespan": p["particleLifespan"],
        "particleLifespanVariance": p["particleLifespanVariance"],
        "angle": p["angle"] + tilt,
        "angleVariance": p["angleVariance"],
        "speed": p["speed"],
        "speedVariance": p["speedVariance"],
        "gravityx": p["gravityx"],
        "gravityy": p["gravityy"],
        "radialAcceleration": 0.0,
        "radialAccelVariance": 0.0,
        "tangentialAcceleration": 0.0,
        "tangentialAccelVariance": 0.0,
        "maxRadius": 0.0,
        "maxRadiusVariance": 0.0,
        "minRadius": 0.0,
        "minRadiusVariance": 0.0,
        "rotatePerSecond": 0.0,
        "rotatePerSecondVariance": 0.0,
        "rotationStart": 0.0,
        "rotationStartVariance": 0.0,
        "rotationEnd": 0.0,
        "rotationEndVariance": 0.0,
        "startParticleSize": p["startParticleSize"],
        "startParticleSizeVariance": p["startParticleSizeVariance"],
        "finishParticleSize": p["finishParticleSize"],
        "finishParticleSizeVariance": 0.0,
        "sourcePositionx": 0.0,
        "sourcePositiony": 0.0,
        "sourcePositionVariancex": p["sourcePositionVariancex"],
        "sourcePositionVariancey": p["sourcePositionVariancey"],
        "blendFuncSource": p["blend"][0],
        "blendFuncDestination": p["blend"][1],
        "textureFileName": texture,
    }
    data.update(_rgba("startColor", start))
    data.update(_rgba("startColorVariance", p["startVar"]))
    data.update(_rgba("finishColor", p["finish"]))
    data.update(_rgba("finishColorVariance", (0.0, 0.0, 0.0, 0.0)))
    return data
