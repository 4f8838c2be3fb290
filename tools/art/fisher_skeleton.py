import json, os, math
# Writes the fisher's skeleton and sprites under content/: python3 tools/art/fisher_skeleton.py
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')
ART = os.path.join(ROOT, 'art', 'characters')
os.makedirs(ART, exist_ok=True)
os.makedirs(os.path.join(ROOT, 'anim'), exist_ok=True)
OUT = '#2A1A0E'
SKIN = '#F6C9A0'
sprites = {}

def sprite(name, size, pivot, shapes):
    sprites[name] = {"size": size, "pivot": pivot, "pixelsPerUnit": 100, "shapes": shapes}
    return 'characters/' + name

def rect(x, y, w, h, fill, r=0, stroke=OUT, sw=3, **kw):
    s = {"type": "rect", "rect": [x, y, w, h], "fill": fill}
    if r: s["radius"] = r
    if stroke: s["stroke"] = stroke; s["strokeWidth"] = sw
    s.update(kw); return s
def circle(cx, cy, r, fill, stroke=OUT, sw=3, **kw):
    s = {"type": "circle", "center": [cx, cy], "radius": r, "fill": fill}
    if stroke: s["stroke"] = stroke; s["strokeWidth"] = sw
    s.update(kw); return s
def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=3, **kw):
    s = {"type": "ellipse", "center": [cx, cy], "radii": [rx, ry], "fill": fill}
    if stroke: s["stroke"] = stroke; s["strokeWidth"] = sw
    s.update(kw); return s
def poly(points, fill, stroke=OUT, sw=3, **kw):
    s = {"type": "polygon", "points": points, "fill": fill}
    if stroke: s["stroke"] = stroke; s["strokeWidth"] = sw
    s.update(kw); return s
def line(x0, y0, x1, y1, w, colour):
    dx, dy = x1 - x0, y1 - y0; l = math.hypot(dx, dy); nx, ny = -dy / l * w / 2, dx / l * w / 2
    return poly([[x0 + nx, y0 + ny], [x1 + nx, y1 + ny], [x1 - nx, y1 - ny], [x0 - nx, y0 - ny]], colour, stroke=None)

# ---- characters: body colours and hats
chars = {
  'character_00_main': dict(shirt='#E94F37', shirt2='#B8321F', pants='#3C6E9E', hat='bucket', hatc='#F4D35E', hatd='#C9A233', skin=SKIN, glove=SKIN),
  'character_00_VN':   dict(shirt='#2FA8E0', shirt2='#1A6FB3', pants='#3B2412', hat='conical', hatc='#F3D98B', hatd='#C9A233', skin=SKIN, glove=SKIN),
  'character_01': dict(shirt='#FFFFFF', shirt2='#2F5FD0', pants='#1B3A78', hat='sailor', hatc='#FFFFFF', hatd='#2F5FD0', skin='#F2C094', glove='#FFFFFF', stripes=True),
  'character_02': dict(shirt='#8A5326', shirt2='#E8D9B5', pants='#5C3415', hat='viking', hatc='#9AA4B1', hatd='#F4F0E0', skin='#F7CFAF', glove='#BF7B3F', fur=True),
  'character_03': dict(shirt='#2B2B3A', shirt2='#E5533D', pants='#2B2B3A', hat='ninja', hatc='#2B2B3A', hatd='#E5533D', skin='#F0C29A', glove='#2B2B3A'),
  'character_04': dict(shirt='#A7321F', shirt2='#FFC21A', pants='#3B2412', hat='pirate', hatc='#2A1A0E', hatd='#FFC21A', skin='#E9B48A', glove='#8A5326', buttons=True),
  'character_05': dict(shirt='#6B3FB8', shirt2='#FFE883', pants='#4A2A85', hat='wizard', hatc='#6B3FB8', hatd='#FFE883', skin='#F6D2B0', glove='#F6D2B0', stars=True),
}

def hat_shapes(kind, c, d):
    if kind == 'bucket':
        return [160, 70], [ellipse(80, 56, 72, 12, d), rect(38, 12, 84, 46, c, r=18), rect(38, 40, 84, 10, '#E5533D', stroke=None)]
    if kind == 'conical':
        return [180, 80], [poly([[90, 4], [176, 66], [4, 66]], c), poly([[90, 4], [176, 66], [132, 66]], d, stroke=None, opacity=0.5),
                           ellipse(90, 66, 86, 8, d)]
    if kind == 'sailor':
        return [130, 60], [rect(22, 12, 86, 40, c, r=10), rect(22, 38, 86, 12, d, stroke=None), ellipse(65, 52, 50, 7, c)]
    if kind == 'viking':
        return [190, 90], [poly([[40, 66], [8, 8], [30, 14], [58, 52]], d), poly([[150, 66], [182, 8], [160, 14], [132, 52]], d),
                           ellipse(95, 66, 52, 44, c), rect(43, 58, 104, 16, '#5A6270', r=6), circle(95, 30, 6, '#FFE883')]
    if kind == 'ninja':
        return [160, 70], [rect(26, 30, 108, 22, d, r=8), poly([[130, 40], [158, 30], [152, 48]], d), poly([[130, 44], [156, 62], [140, 64]], d)]
    if kind == 'pirate':
        return [190, 80], [poly([[6, 60], [95, 6], [184, 60], [95, 46]], c), poly([[20, 62], [95, 36], [170, 62], [95, 76]], c),
                           circle(95, 36, 12, '#FFFFFF', sw=2), circle(91, 34, 3, OUT, stroke=None), circle(99, 34, 3, OUT, stroke=None),
                           rect(60, 52, 70, 6, d, stroke=None)]
    if kind == 'wizard':
        return [170, 150], [poly([[85, 4], [128, 130], [42, 130]], c), ellipse(85, 132, 80, 12, c),
                            {"type": "star", "center": [84, 76], "radius": 14, "inner": 6, "spikes": 5, "fill": d},
                            {"type": "star", "center": [100, 108], "radius": 8, "inner": 3.5, "spikes": 5, "fill": d},
                            rect(46, 118, 78, 10, d, stroke=None)]

def torso_shapes(c):
    s = [rect(6, 6, 88, 104, c['shirt'], r=26)]
    if c.get('stripes'):
        for y in (34, 56, 78): s.append(rect(10, y, 80, 8, c['shirt2'], stroke=None))
        s.append(poly([[30, 6], [70, 6], [50, 34]], c['shirt2'], sw=2))
    elif c.get('fur'):
        s.append(ellipse(50, 14, 46, 14, c['shirt2']))
        s.append(rect(44, 30, 12, 70, c['shirt2'], stroke=None, opacity=0.4))
    elif c.get('buttons'):
        s.append(rect(40, 8, 20, 100, '#F4F0E0', stroke=None))
        for y in (32, 56, 80): s.append(circle(50, y, 5, c['shirt2'], sw=2))
    elif c.get('stars'):
        s.append(rect(6, 84, 88, 26, c['shirt2'], r=12, opacity=0.9))
        s.append({"type": "star", "center": [50, 46], "radius": 16, "inner": 7, "spikes": 5, "fill": c['shirt2']})
    else:
        s.append(poly([[32, 6], [68, 6], [50, 30]], SKIN, sw=2))
        s.append(rect(60, 40, 22, 20, c['shirt2'], r=4, sw=2))
    s.append(rect(6, 88, 88, 14, '#3B2412' if not c.get('stars') else c['shirt2'], stroke=None))
    s.append(rect(42, 88, 16, 14, '#FFC21A', r=3, sw=2))
    return s

skins = {}
def add(skin, slot, att, spr, x=0, y=0, rot=0, sx=1, sy=1):
    a = {"sprite": spr}
    if x: a["x"] = x
    if y: a["y"] = y
    if rot: a["rotation"] = rot
    if sx != 1: a["scaleX"] = sx
    if sy != 1: a["scaleY"] = sy
    skins.setdefault(skin, {}).setdefault(slot, {})[att] = a

for name, c in chars.items():
    skin = 'character/' + name
    torso = sprite(name + '_torso', [100, 116], [0.5, 0.05], torso_shapes(c))
    leg = sprite(name + '_leg', [34, 100], [0.5, 0.95], [rect(5, 4, 24, 78, c['pants'], r=10), rect(1, 76, 32, 20, '#3B2412', r=8)])
    arm = sprite(name + '_arm', [30, 70], [0.5, 0.9], [rect(4, 4, 22, 62, c['shirt'], r=11)])
    head = sprite(name + '_head', [96, 92], [0.5, 0.06], [circle(14, 50, 10, c['skin']), circle(82, 50, 10, c['skin']), circle(48, 46, 40, c['skin'])])
    size, shapes = hat_shapes(c['hat'], c['hatc'], c['hatd'])
    hat = sprite(name + '_hat', size, [0.5, 0.2], shapes)
    add(skin, 'torso', 'torso', torso)
    add(skin, 'leg_back', 'leg', leg)
    add(skin, 'leg_front', 'leg', leg)
    add(skin, 'arm_back', 'arm', arm)
    add(skin, 'arm_front', 'arm', arm)
    add(skin, 'head', 'head', head)
    add(skin, 'hat', 'hat', hat)

# ---- hands
hand_colours = {
  'hand_character_00_main': SKIN, 'hand_character_00_VN': SKIN, 'hand_character_01': '#FFFFFF', 'hand_character_02': '#BF7B3F',
  'hand_character_03': '#2B2B3A', 'hand_character_04': '#8A5326', 'hand_character_05': '#F6D2B0',
}
for name, colour in hand_colours.items():
    spr = sprite(name, [36, 36], [0.5, 0.5], [circle(18, 18, 14, colour), rect(10, 4, 16, 8, colour, r=4, sw=2)])
    add('hand/' + name, 'hand_back', 'hand', spr)
    add('hand/' + name, 'hand_front', 'hand', spr)
hulk = sprite('hand_hulk', [96, 96], [0.5, 0.5], [
    circle(48, 50, 40, '#4DBA45', sw=4), rect(14, 14, 68, 30, '#4DBA45', r=14, sw=4),
    {"type": "circle", "center": [30, 28], "radius": 7, "fill": "#9BE46A"}, {"type": "circle", "center": [48, 26], "radius": 7, "fill": "#9BE46A"},
    {"type": "circle", "center": [66, 28], "radius": 7, "fill": "#9BE46A"}, ellipse(36, 64, 12, 8, '#2C7F2D', stroke=None)])
add('hand/hand_hulk', 'hand_back', 'hand', hulk)
add('hand/hand_hulk', 'hand_front', 'hand', hulk)

# ---- faces
def eyes(style):
    if style == 'open':
        return [circle(32, 36, 6, '#FFFFFF', sw=2), circle(60, 36, 6, '#FFFFFF', sw=2), circle(33, 37, 3, OUT, stroke=None), circle(61, 37, 3, OUT, stroke=None)]
    if style == 'dot':
        return [circle(32, 36, 4, OUT, stroke=None), circle(60, 36, 4, OUT, stroke=None)]
    if style == 'happy':
        return [poly([[25, 40], [32, 31], [39, 40], [36, 40], [32, 35], [28, 40]], OUT, stroke=None),
                poly([[53, 40], [60, 31], [67, 40], [64, 40], [60, 35], [56, 40]], OUT, stroke=None)]
    if style == 'wink':
        return [circle(32, 36, 4, OUT, stroke=None), rect(53, 35, 14, 4, OUT, r=2, stroke=None)]
    if style == 'angry':
        return [circle(32, 38, 4, OUT, stroke=None), circle(60, 38, 4, OUT, stroke=None), line(24, 26, 40, 31, 4, OUT), line(52, 31, 68, 26, 4, OUT)]
cheeks = [ellipse(22, 52, 7, 4, '#FF8A7380', stroke=None), ellipse(70, 52, 7, 4, '#FF8A7380', stroke=None)]
mouths = {
  'smile': [poly([[36, 54], [56, 54], [52, 62], [40, 62]], '#A7321F', sw=2)],
  'grin': [rect(32, 52, 28, 14, '#FFFFFF', r=6, sw=2), rect(32, 58, 28, 2, OUT, stroke=None)],
  'flat': [rect(36, 56, 20, 4, OUT, r=2, stroke=None)],
  'o': [ellipse(46, 60, 7, 9, '#A7321F', sw=2)],
  'laugh': [poly([[32, 52], [60, 52], [54, 68], [38, 68]], '#A7321F', sw=2), ellipse(46, 64, 6, 3, '#FF8A73', stroke=None)],
  'smirk': [poly([[38, 58], [58, 52], [56, 58], [42, 62]], '#A7321F', sw=2)],
}
faces = {'face': ('dot', 'smile'), 'face1': ('open', 'grin'), 'face2': ('angry', 'flat'), 'face3': ('open', 'o'), 'face4': ('wink', 'smirk'), 'face5': ('happy', 'laugh')}
for name, (e, m) in faces.items():
    add('face/' + name, 'face', 'face', sprite('face_' + name, [92, 84], [0.5, 0.5], cheeks + eyes(e) + mouths[m]))

# ---- rods: twenty, by tier colours
tiers = [('#BF7B3F', '#8A5326', '#E5533D'), ('#5A6270', '#2C3038', '#9BE46A'), ('#2F8CE6', '#1B5CA8', '#FFFFFF'),
         ('#FFC21A', '#CF8500', '#E5533D'), ('#6B3FB8', '#4A2A85', '#FFE883')]
for i in range(20):
    blade, handle, accent = tiers[i // 4]
    tip = ['#FFFFFF', '#E5533D', '#9BE46A', '#7CCBFF'][i % 4]
    shapes = [poly([[10, 250], [14, 250], [13, 8], [11, 8]], blade, sw=2),
              rect(6, 226, 12, 48, handle, r=5, sw=2)]
    for y in (60, 120, 180): shapes.append(circle(12, y, 3.5, None, stroke=accent, sw=2))
    shapes += [circle(22, 218, 9, accent, sw=2), rect(7, 200, 10, 8, handle, r=3, sw=1), circle(12, 8, 5, tip, sw=2)]
    name = 'R0%d' % (i + 1)
    add('fish_rod/' + name[1:], 'rod', 'rod', sprite('rod_' + name[1:], [30, 280], [0.4, 0.14], shapes))

# ---- shared: shadow, prop car, splash
add('default', 'shadow', 'shadow', sprite('shadow', [150, 30], [0.5, 0.5], [ellipse(75, 15, 70, 12, '#0000004D', stroke=None)]))
car = sprite('prop_car', [150, 90], [0.5, 0.5], [rect(10, 30, 130, 38, '#E5533D', r=14), poly([[40, 32], [56, 8], [100, 8], [118, 32]], '#7CCBFF'),
      circle(40, 70, 14, '#2C3038'), circle(110, 70, 14, '#2C3038'), circle(40, 70, 5, '#FFFFFF', stroke=None), circle(110, 70, 5, '#FFFFFF', stroke=None)])
add('default', 'prop', 'car', car)
burst = sprite('prop_burst', [120, 120], [0.5, 0.5], [{"type": "star", "center": [60, 60], "radius": 56, "inner": 26, "spikes": 8, "fill": "#FFE883", "stroke": "#FFC21A", "strokeWidth": 4}])
add('default', 'prop', 'burst', burst)
# The setup pose shows a complete character even before any skin is set.
for slot, att in (('hand_back', 'hand'), ('hand_front', 'hand')):
    skins['default'].setdefault(slot, {})[att] = skins['hand/hand_character_00_VN'][slot][att]
for slot, att in (('torso', 'torso'), ('leg_back', 'leg'), ('leg_front', 'leg'), ('arm_back', 'arm'), ('arm_front', 'arm'), ('head', 'head'), ('hat', 'hat')):
    skins['default'].setdefault(slot, {})[att] = skins['character/character_00_VN'][slot][att]
skins['default']['face'] = skins['face/face']['face']
skins['default']['rod'] = skins['fish_rod/01']['rod']

bones = [
  {"name": "root"},
  {"name": "hip", "parent": "root", "y": 92},
  {"name": "leg_back", "parent": "hip", "x": -16},
  {"name": "leg_front", "parent": "hip", "x": 16},
  {"name": "torso", "parent": "hip"},
  {"name": "head", "parent": "torso", "y": 98},
  {"name": "face", "parent": "head", "y": 44},
  {"name": "hat", "parent": "head", "y": 70},
  {"name": "arm_back", "parent": "torso", "x": -40, "y": 88, "rotation": -12},
  {"name": "hand_back", "parent": "arm_back", "y": -58},
  {"name": "arm_front", "parent": "torso", "x": 38, "y": 86, "rotation": 40},
  {"name": "hand_front", "parent": "arm_front", "y": -58},
  {"name": "rod", "parent": "hand_front", "rotation": -60},
  {"name": "rod_tip", "parent": "rod", "y": 236},
  {"name": "prop", "parent": "root", "y": 330},
]
slots = [
  {"name": "shadow", "bone": "root", "attachment": "shadow"},
  {"name": "arm_back", "bone": "arm_back", "attachment": "arm"},
  {"name": "hand_back", "bone": "hand_back", "attachment": "hand"},
  {"name": "leg_back", "bone": "leg_back", "attachment": "leg"},
  {"name": "leg_front", "bone": "leg_front", "attachment": "leg"},
  {"name": "torso", "bone": "torso", "attachment": "torso"},
  {"name": "head", "bone": "head", "attachment": "head"},
  {"name": "face", "bone": "face", "attachment": "face"},
  {"name": "hat", "bone": "hat", "attachment": "hat"},
  {"name": "rod", "bone": "rod", "attachment": "rod"},
  {"name": "arm_front", "bone": "arm_front", "attachment": "arm"},
  {"name": "hand_front", "bone": "hand_front", "attachment": "hand"},
  {"name": "prop", "bone": "prop"},
]

# ---- animations: poses are bone values relative to the setup pose
def K(t, **v):
    d = {"time": round(t, 3)}; d.update(v); return d
def anim(tracks, events=(), slots_=None, duration=None):
    a = {"bones": {}}
    for (bone, kind), keys in tracks.items():
        a["bones"].setdefault(bone, {})[kind] = keys
    if events: a["events"] = [{"time": t, "name": n} for t, n in events]
    # Every animation keys the prop, so one that shows it never leaves it behind when it is replaced.
    a["slots"] = slots_ or {"prop": {"attachment": [K(0, name=None)]}}
    if duration: a["duration"] = duration
    return a
def rot(*pairs, curve="smooth"): return [K(t, value=v, curve=curve) for t, v in pairs]
def mv(*triples, curve="smooth"): return [K(t, x=x, y=y, curve=curve) for t, x, y in triples]
def sc(*triples, curve="smooth"): return [K(t, x=x, y=y, curve=curve) for t, x, y in triples]

def bob(d, depth, arm=6, head=3):
    return {("hip", "translate"): mv((0, 0, 0), (d / 2, 0, -depth), (d, 0, 0)),
            ("torso", "scale"): sc((0, 1, 1), (d / 2, 1.03, 0.97), (d, 1, 1)),
            ("head", "rotate"): rot((0, 0), (d / 2, head), (d, 0)),
            ("arm_back", "rotate"): rot((0, 0), (d / 2, -arm), (d, 0)),
            ("arm_front", "rotate"): rot((0, 0), (d / 2, arm * 0.6), (d, 0)),
            ("rod", "rotate"): rot((0, 0), (d / 2, -arm * 0.8), (d, 0))}

A = {}
A["IdleLobby"] = anim(bob(1.6, 6, 8, 4))
A["IdleInGame"] = anim(bob(1.2, 4, 5, 2))
d = 1.8
A["Move"] = anim({("hip", "translate"): mv((0, 0, 0), (d / 4, 0, 6), (d / 2, 0, 0), (3 * d / 4, 0, 6), (d, 0, 0)),
                  ("leg_back", "rotate"): rot((0, 28), (d / 2, -28), (d, 28)),
                  ("leg_front", "rotate"): rot((0, -28), (d / 2, 28), (d, -28)),
                  ("arm_back", "rotate"): rot((0, -30), (d / 2, 24), (d, -30)),
                  ("torso", "rotate"): rot((0, -3), (d / 2, -3), (d, -3)),
                  ("head", "rotate"): rot((0, 2), (d / 4, -2), (d / 2, 2), (3 * d / 4, -2), (d, 2))})
A["StartFishing"] = anim({("arm_front", "rotate"): rot((0, 0), (0.35, 110), (0.5, -10), (0.8, 0)),
                          ("rod", "rotate"): rot((0, 0), (0.35, -40), (0.5, -20), (0.8, 0)),
                          ("torso", "rotate"): rot((0, 0), (0.35, 10), (0.5, -8), (0.8, 0)),
                          ("hip", "translate"): mv((0, 0, 0), (0.35, -6, -4), (0.5, 6, 0), (0.8, 0, 0))},
                         events=[(0.5, "attack")])
A["FishBite"] = anim({("torso", "rotate"): rot((0, 10), (0.25, 14), (0.5, 10)),
                      ("arm_front", "rotate"): rot((0, 50), (0.25, 62), (0.5, 50)),
                      ("arm_back", "rotate"): rot((0, 40), (0.25, 52), (0.5, 40)),
                      ("rod", "rotate"): rot((0, 20), (0.25, 10), (0.5, 20)),
                      ("hip", "translate"): mv((0, -8, -6), (0.25, -10, -8), (0.5, -8, -6)),
                      ("leg_front", "rotate"): rot((0, -16), (0.5, -16)),
                      ("leg_back", "rotate"): rot((0, 10), (0.5, 10))})
A["StopFishing"] = anim({("arm_front", "rotate"): rot((0, 50), (0.3, 90), (0.6, 0)),
                         ("rod", "rotate"): rot((0, 20), (0.3, 30), (0.6, 0)),
                         ("torso", "rotate"): rot((0, 10), (0.3, 4), (0.6, 0)),
                         ("hip", "translate"): mv((0, -8, -6), (0.6, 0, 0))})

# Skill poses, each a loop of `d` seconds.
def power(d):  # arms up, flexing
    return {("arm_back", "rotate"): rot((0, -120), (d / 2, -135), (d, -120)),
            ("arm_front", "rotate"): rot((0, 95), (d / 2, 108), (d, 95)),
            ("torso", "scale"): sc((0, 1.05, 1.05), (d / 2, 1.1, 1.08), (d, 1.05, 1.05)),
            ("hip", "translate"): mv((0, 0, 0), (d / 2, 0, 8), (d, 0, 0))}
def pull(d):  # leaning back, reeling hard
    return {("torso", "rotate"): rot((0, 16), (d / 2, 24), (d, 16)),
            ("arm_front", "rotate"): rot((0, 70), (d / 2, 95), (d, 70)),
            ("arm_back", "rotate"): rot((0, 60), (d / 2, 80), (d, 60)),
            ("rod", "rotate"): rot((0, 30), (d / 2, 5), (d, 30)),
            ("hip", "translate"): mv((0, -12, -8), (d / 2, -16, -10), (d, -12, -8)),
            ("leg_front", "rotate"): rot((0, -22), (d, -22))}
def spin(d):
    return {("root", "rotate"): rot((0, 0), (d, -360), curve="linear"),
            ("hip", "translate"): mv((0, 0, 20), (d / 2, 0, 30), (d, 0, 20)),
            ("arm_back", "rotate"): rot((0, -90), (d, -90)), ("arm_front", "rotate"): rot((0, 50), (d, 50))}
def strike(d):  # swing forward
    return {("arm_front", "rotate"): rot((0, 120), (d * 0.4, 140), (d * 0.6, -20), (d, 120)),
            ("torso", "rotate"): rot((0, 10), (d * 0.6, -12), (d, 10)),
            ("arm_back", "rotate"): rot((0, -40), (d * 0.6, 30), (d, -40)),
            ("hip", "translate"): mv((0, -6, 0), (d * 0.6, 10, 0), (d, -6, 0))}
def jump(d):
    return {("root", "translate"): mv((0, 0, 0), (d / 2, 0, 60), (d, 0, 0)),
            ("leg_back", "rotate"): rot((0, 0), (d / 2, 30), (d, 0)), ("leg_front", "rotate"): rot((0, 0), (d / 2, -30), (d, 0)),
            ("arm_back", "rotate"): rot((0, 0), (d / 2, -140), (d, 0)), ("arm_front", "rotate"): rot((0, 0), (d / 2, 130), (d, 0))}
def shake(d):
    return {("hip", "translate"): mv(*[(d * i / 8, (-5 if i % 2 else 5) if 0 < i < 8 else 0, 0) for i in range(9)], curve="linear"),
            ("head", "rotate"): rot((0, 0), (d / 4, 8), (3 * d / 4, -8), (d, 0)),
            ("arm_front", "rotate"): rot((0, 80), (d, 80)), ("arm_back", "rotate"): rot((0, 70), (d, 70))}
def windup(d):  # crouch to begin a skill
    return {("hip", "translate"): mv((0, 0, 0), (d, 0, -16)),
            ("arm_back", "rotate"): rot((0, 0), (d, -60)), ("arm_front", "rotate"): rot((0, 0), (d, 120)),
            ("torso", "rotate"): rot((0, 0), (d, 8))}
def settle(d):  # back to the fight pose
    return {("hip", "translate"): mv((0, 0, 12), (d, -8, -6)),
            ("arm_back", "rotate"): rot((0, -120), (d, 40)), ("arm_front", "rotate"): rot((0, 120), (d, 50)),
            ("torso", "rotate"): rot((0, -6), (d, 10)), ("rod", "rotate"): rot((0, 0), (d, 20))}

show = lambda name, t0, t1, d: {"prop": {"attachment": [K(0, name=None)] + ([K(t0, name=name)] if t0 > 0 else [K(0, name=name)]) + [K(t1, name=None), K(d, name=None)]}}
A["skill_0_0_loop"] = anim(pull(0.6))
A["skill_0_1"] = anim({**power(1.2), ("prop", "translate"): mv((0, 0, -60), (0.6, 0, 20), (0.9, 200, -200), (1.2, 200, -200), curve="linear")},
                      events=[(0.9, "car_drop")], slots_=show("car", 0.1, 0.95, 1.2))
A["skill_0_2_loop"] = anim(power(0.8))
A["skill_1_0_loop"] = anim(strike(0.8))
A["skill_1_1_loop"] = anim(power(0.6))
A["skill_1_2_loop"] = anim(spin(0.8))
A["skill_2_0_loop"] = anim(shake(0.6))
A["skill_2_1_start"] = anim(windup(0.4))
A["skill_2_1_loop"] = anim(strike(0.6))
A["skill_2_1_end"] = anim(settle(0.4))
A["skill_2_2_loop"] = anim(power(0.8), events=[(0.4, "02_skill_03")], slots_=show("burst", 0.4, 0.6, 0.8))
A["skill_2_2_end"] = anim(settle(0.4))
A["skill_3_0_start"] = anim(windup(0.3))
A["skill_3_0_loop"] = anim(jump(0.6))
A["skill_3_0_end"] = anim(settle(0.3))
A["skill_3_1_loop"] = anim(power(0.5))
A["skill_3_2_loop"] = anim(power(0.7))
A["skill_4_0_loop"] = anim(strike(0.8), events=[(0.48, "atack_vfx")], slots_=show("burst", 0.48, 0.64, 0.8))
A["skill_4_0_end"] = anim(settle(0.4))
A["skill_4_1_loop"] = anim(power(0.6))
A["skill_4_2_loop"] = anim(strike(0.5), events=[(0.3, "atack_vfx")], slots_=show("burst", 0.3, 0.4, 0.5))
A["skill_4_2_end"] = anim(settle(0.4))
A["skill_5_0_loop"] = anim(power(0.6))
A["skill_5_1_loop"] = anim(strike(0.7))
A["skill_5_2_loop"] = anim(jump(1.0), events=[(0.5, "05_skill_03")], slots_=show("burst", 0.5, 0.8, 1.0))

skeleton = {
  "name": "fisher", "pixelsPerUnit": 100, "defaultMix": 0.1,
  "bones": bones, "slots": slots, "skins": skins,
  "events": ["attack", "car_drop", "02_skill_03", "atack_vfx", "05_skill_03"],
  "mixes": [{"from": "IdleInGame", "to": "Move", "duration": 0.15}, {"from": "Move", "to": "IdleInGame", "duration": 0.15}],
  "animations": A,
}
for name, s in sprites.items():
    with open(os.path.join(ART, name + '.json'), 'w') as f:
        f.write(json.dumps(s, separators=(', ', ': ')) + '\n')
with open(os.path.join(ROOT, 'anim', 'fisher.json'), 'w') as f:
    json.dump(skeleton, f, indent=1)
    f.write('\n')
print(len(sprites), 'sprites', len(A), 'animations', len(skins), 'skins')
