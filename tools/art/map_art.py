# Writes the maps' art under content/art/world/maps/, the player's marker and the map cards' pictures
# (content/art/Icons/Maps/): python3 tools/art/map_art.py
import json, math, os, copy
ROOT=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art')
OUT=ROOT+'/world/maps'
os.makedirs(OUT, exist_ok=True)

def R(x,y,w,h,fill,**k): d={"type":"rect","rect":[x,y,w,h],"fill":fill}; d.update(k); return d
def C(cx,cy,r,fill,**k): d={"type":"circle","center":[cx,cy],"radius":r,"fill":fill}; d.update(k); return d
def E(cx,cy,rx,ry,fill,**k): d={"type":"ellipse","center":[cx,cy],"radii":[rx,ry],"fill":fill}; d.update(k); return d
def P(pts,fill,**k): d={"type":"polygon","points":[[round(a,1),round(b,1)] for a,b in pts],"fill":fill}; d.update(k); return d
def S(cx,cy,r,inner,spikes,fill,**k): d={"type":"star","center":[cx,cy],"radius":r,"inner":inner,"spikes":spikes,"fill":fill}; d.update(k); return d
def lin(x0,y0,x1,y1,*stops): return {"linear":[x0,y0,x1,y1],"stops":[list(s) for s in stops]}
def rad(cx,cy,r,*stops): return {"radial":[cx,cy,r],"stops":[list(s) for s in stops]}

ART={}
def save(name, size, shapes, pivot=None, ppu=100):
    ART[name]=(size, shapes, pivot or [0.5,0.5])
    d={"size":size}
    if pivot: d["pivot"]=pivot
    d["pixelsPerUnit"]=ppu
    d["shapes"]=shapes
    with open(f'{OUT}/{name}.json','w') as f:
        f.write('{\n  "size": %s,\n' % json.dumps(size))
        if pivot: f.write('  "pivot": %s,\n' % json.dumps(pivot))
        f.write('  "pixelsPerUnit": %d,\n  "shapes": [\n' % ppu)
        f.write(',\n'.join('    '+json.dumps(s) for s in shapes))
        f.write('\n  ]\n}\n')
    return d

def blade(x, y0, h, lean, w, fill, **k):
    # a tapering leaf from (x, y0) up h pixels, leaning by lean
    return P([(x-w/2,y0),(x+lean*0.5,y0-h*0.55),(x+lean,y0-h),(x+lean*0.5+w*0.3,y0-h*0.5),(x+w/2,y0)],fill,**k)

# ---------- tiles: ground and water per map ----------
MAPS = {
 'pond':   dict(g='#8ED36B', g2='#74BF55', g3='#4E9A3A', w='#48B7A4', wl='#7FD9C4', wd='#2C8A7E', foam='#DDF7EC', bank='#7C5F38'),
 'river':  dict(g='#93C35A', g2='#B98A52', g3='#5E9A3A', w='#9E6B36', wl='#D0A066', wd='#7A4E24', foam='#EBD2A4', bank='#6E4522'),
 'bay':    dict(g='#EDE0C2', g2='#D8CBAA', g3='#A9A496', w='#27AE98', wl='#6FDCC4', wd='#16806F', foam='#F2FFFB', bank='#C9B88F'),
 'reef':   dict(g='#FFF3D6', g2='#F6E2B5', g3='#F7A6B5', w='#26CFE3', wl='#9AF3F7', wd='#12A6C9', foam='#FFFFFF', bank='#F0D9A6'),
 'ocean':  dict(g='#9BA5AB', g2='#7E8990', g3='#6A747A', w='#1D5DAE', wl='#3E88D4', wd='#123C80', foam='#F4FAFF', bank='#5F686E'),
 'trench': dict(g='#3C4157', g2='#2D3142', g3='#5FF2E0', w='#0E1E44', wl='#1C3B70', wd='#050B20', foam='#4F86C8', bank='#23263A'),
}

def ground_tile(k, m):
    s=[R(0,0,256,256,m['g'])]
    s+= [E(70,80,62,36,m['g2'],opacity=0.45), E(196,188,56,32,m['g2'],opacity=0.4), E(200,52,30,18,m['g2'],opacity=0.35)]
    if k in ('pond','river'):
        for (x,y) in [(40,150),(150,40),(214,120),(100,210),(60,30)]:
            s+= [blade(x,y,22,-6,6,m['g3']), blade(x+6,y,28,2,6,m['g3']), blade(x+12,y,20,8,6,m['g3'])]
    if k=='river':
        s+= [E(128,128,40,14,'#A8733E',opacity=0.45), E(40,210,26,10,'#A8733E',opacity=0.4)]
    if k in ('bay','ocean'):
        for (x,y,r) in [(44,60,10),(170,110,14),(96,196,9),(226,220,7)]:
            s+= [E(x,y+3,r+2,r*0.7,'#00000033'), E(x,y,r,r*0.75,m['g3']), E(x-r*0.3,y-r*0.3,r*0.4,r*0.25,'#FFFFFF',opacity=0.35)]
    if k=='ocean':
        s+= [P([(20,120),(60,128),(90,118)],m['g2'],stroke=m['g3'],strokeWidth=2), P([(150,200),(190,190),(230,204)],m['g2'],stroke=m['g3'],strokeWidth=2)]
    if k=='reef':
        for (x,y,c) in [(50,60,'#F7A6B5'),(180,90,'#FFC27A'),(110,190,'#F7A6B5'),(220,210,'#FFE0A0')]:
            s+= [C(x,y,4,c,opacity=0.8)]
        s+= [C(140,40,3,'#D9B98A'),C(30,200,3,'#D9B98A'),C(200,150,3,'#D9B98A')]
    if k=='bay':
        s+= [C(140,40,3,'#BFB39A'),C(30,200,3,'#BFB39A')]
    if k=='trench':
        for (x,y) in [(50,70),(190,60),(120,170),(220,200),(30,220)]:
            s+= [C(x,y,7,m['g3'],opacity=0.18), C(x,y,3,m['g3'],opacity=0.8)]
        s+= [P([(0,130),(60,122),(110,140),(150,128)],m['g2'],stroke='#1E2030',strokeWidth=3)]
    if k=='pond':
        s+= [C(180,160,4,'#FFFFFF',opacity=0.8), C(186,164,2,'#FFE066')]
    save(f'{k}_ground',[256,256],s)

def water_tile(k, m):
    s=[R(0,0,256,256,m['w'])]
    s+= [E(80,90,70,40,m['wl'],opacity=0.14), E(190,200,60,34,m['wd'],opacity=0.15)]
    if k=='river':
        # the current runs along the banks: long streaks
        for (x,y,l) in [(40,60,60),(120,150,80),(200,40,50),(80,220,46),(220,190,40),(170,110,36)]:
            s+= [E(x,y,5,l/2,m['wl'],opacity=0.55), E(x+3,y+l*0.2,2,l*0.3,m['foam'],opacity=0.5)]
    elif k=='trench':
        for (x,y) in [(60,80),(180,150),(110,220),(220,40)]:
            s+= [C(x,y,5,'#63E6FF',opacity=0.15), C(x,y,2,'#8FF4FF',opacity=0.6)]
    elif k=='ocean':
        for (x,y,w) in [(60,60,40),(180,120,46),(90,200,36)]:
            s+= [P([(x-w,y+6),(x-w*0.3,y-4),(x,y-8),(x+w*0.4,y-3),(x+w,y+6),(x+w*0.3,y+2),(x-w*0.3,y+2)],m['foam'],opacity=0.55)]
    else:
        for (x,y,w) in [(64,60,32),(186,124,38),(96,204,28)]:
            s+= [E(x,y,w,4,m['foam'],opacity=0.35)]
    if k=='reef':
        s+= [E(150,60,40,6,'#FFFFFF',opacity=0.2), E(60,150,30,5,'#FFFFFF',opacity=0.2)]
    save(f'{k}_water',[256,256],s)

def shore(k, m):
    s=[R(0,0,30,256,m['bank'],opacity=0.55)]
    wave=[(22,0),(34,32),(22,64),(34,96),(22,128),(34,160),(22,192),(34,224),(22,256)]
    s+= [P(wave+[(64,256),(64,0)],m['wl'])]
    s+= [P(wave+[(40,256),(50,224),(40,192),(50,160),(40,128),(50,96),(40,64),(50,32),(40,0)],m['foam'],opacity=0.85)]
    s+= [E(54,80,5,14,m['foam'],opacity=0.5), E(56,200,4,12,m['foam'],opacity=0.5)]
    if k in ('pond','river'):
        for y in (20,90,150,220):
            s+= [blade(10,y,26,-4,6,MAPS[k]['g3']), blade(16,y+4,30,4,6,MAPS[k]['g3'])]
    save(f'{k}_shore',[64,256],s)

def pier(k, plank, plank2, edge, post):
    # 4.0 x 2.0 units, the walkway running along x (the shore end on the left)
    s=[R(6,22,392,172,'#0000004D',radius=8)]
    for x in (30,130,230,330,384):
        s+= [R(x-8,150,16,48,post,stroke=edge,strokeWidth=3,radius=4)]
    s+= [R(0,14,396,168,plank,stroke=edge,strokeWidth=4,radius=8)]
    for i,x in enumerate(range(8,392,32)):
        s+= [R(x,22,28,152,plank2 if i%2 else plank,radius=4), R(x+4,30,3,136,edge,opacity=0.18)]
    s+= [R(0,14,396,12,edge,opacity=0.35,radius=6), R(0,170,396,12,edge,opacity=0.35,radius=6)]
    for x in (30,230,384):
        s+= [C(x,40,5,edge), C(x,158,5,edge)]
    return s

# ---------- props ----------
def lily_pad(name, r, col, dark, notch=0.55):
    pts=[(r,r)]
    a0=notch*0.5
    n=28
    for i in range(n+1):
        a=a0+(2*math.pi-2*a0)*i/n
        pts.append((r+r*math.cos(a), r+r*0.72*math.sin(a)))
    s=[E(r+3,r+5,r,r*0.72,'#00000026'), P(pts,col,stroke=dark,strokeWidth=3)]
    for ang in (1.2,2.3,3.4,4.5,5.6):
        s+= [P([(r,r),(r+r*0.85*math.cos(ang),r+r*0.62*math.sin(ang)),(r+r*0.85*math.cos(ang)+2,r+r*0.62*math.sin(ang)+2)],dark,opacity=0.35)]
    save(name,[2*r+6,int(2*r*0.72)+8],s)

def lotus():
    s=[E(60,70,54,28,'#3FA548',stroke='#2C7F2D',strokeWidth=3)]
    s+= [S(60,50,40,14,6,'#FFB3D1',stroke='#D9548F',strokeWidth=3), S(60,48,26,10,6,'#FF8EBD',rotation=30,stroke='#D9548F',strokeWidth=2), C(60,48,9,'#FFC21A',stroke='#CF8500',strokeWidth=2)]
    save('lotus_flower',[120,104],s,pivot=[0.5,0.3])

def reeds():
    s=[E(70,250,56,8,'#00000033')]
    cols=['#4E9A3A','#3E8430','#62B24A']
    for i,(x,h,lean) in enumerate([(30,180,-14),(48,230,-6),(62,200,6),(78,240,10),(96,190,18),(110,160,24)]):
        s+= [blade(x,250,h,lean,9,cols[i%3])]
    for (x,y) in [(46,30),(88,20),(70,60)]:
        s+= [R(x-1,y,3,40,'#5C3415'), R(x-7,y+12,14,44,'#8A5326',radius=7,stroke='#5C3415',strokeWidth=2)]
    save('reeds',[140,260],s,pivot=[0.5,0.04])

def palm():
    s=[E(150,412,80,10,'#00000033')]
    s+= [P([(138,410),(162,410),(176,300),(186,200),(196,120),(184,118),(170,200),(156,300)],'#A46A34',stroke='#5C3415',strokeWidth=4)]
    for y in (380,340,300,260,220,180,150):
        s+= [R(150+(410-y)*0.1-12,y,30,4,'#5C3415',opacity=0.4)]
    cx,cy=190,118
    for (dx,dy) in [(-150,40),(-120,-40),(-40,-90),(60,-80),(130,-20),(140,60),(30,30)]:
        ex,ey=cx+dx,cy+dy
        mx,my=(cx+ex)/2+(-dy)*0.15,(cy+ey)/2+dx*0.15-20
        s+= [P([(cx,cy),(mx,my-14),(ex,ey),(mx,my+14)],'#3E9E3A',stroke='#2C7F2D',strokeWidth=3)]
    s+= [C(178,130,11,'#7A4E28'),C(198,134,11,'#6B4220'),C(188,146,10,'#7A4E28')]
    save('palm_tree',[320,420],s,pivot=[0.47,0.02])

def bush(name, col, dark, flower=None):
    s=[E(90,112,80,10,'#00000033'), C(50,80,34,dark), C(90,62,44,col,stroke=dark,strokeWidth=3), C(132,82,32,col,stroke=dark,strokeWidth=3), C(62,84,30,col,stroke=dark,strokeWidth=3)]
    s+= [E(80,48,16,8,'#FFFFFF',opacity=0.25)]
    if flower:
        for (x,y) in [(60,70),(104,54),(130,86),(86,90)]:
            s+= [C(x,y,7,flower,stroke='#FFFFFF',strokeWidth=2)]
    save(name,[180,124],s,pivot=[0.5,0.08])

def hyacinth():
    s=[E(50,44,44,16,'#00000022'), E(36,36,22,13,'#4DBA45',stroke='#2C7F2D',strokeWidth=2), E(62,34,24,14,'#62C24E',stroke='#2C7F2D',strokeWidth=2), E(50,26,18,11,'#4DBA45',stroke='#2C7F2D',strokeWidth=2)]
    s+= [C(50,18,7,'#B18CF0',stroke='#7A55C2',strokeWidth=2), C(58,22,5,'#C8A8FF')]
    save('water_hyacinth',[100,60],s)

def far_bank():
    # a strip of the river's far bank: the water edge on the left, ground and trees to the right
    s=[R(40,0,216,256,'#93C35A'), R(30,0,30,256,'#B98A52'), R(28,0,10,256,'#6E4522',opacity=0.6)]
    wave=[(40,0),(28,32),(40,64),(28,96),(40,128),(28,160),(40,192),(28,224),(40,256)]
    s+= [P(wave+[(0,256),(0,0)],'#C99E62',opacity=0.8)]
    for (x,y) in [(90,40),(160,120),(110,200),(220,60),(210,220)]:
        s+= [C(x,y,30,'#4C9A3A',stroke='#2F6E26',strokeWidth=3), C(x-10,y-8,12,'#6FBE55')]
    save('river_far_bank',[256,256],s)

def karst(name, w, h, seed):
    # a limestone island: a tall rounded rock with green on its shoulders and foam at the waterline
    pts=[]
    n=18
    for i in range(n+1):
        t=i/n
        x=w*0.1+w*0.8*t
        bump=math.sin(t*math.pi)**0.6
        y=h*0.92-(h*0.85)*bump*(1+0.08*math.sin(t*17+seed))
        pts.append((x,y))
    pts+= [(w*0.95,h*0.94),(w*0.05,h*0.94)]
    s=[E(w/2,h*0.94,w*0.52,h*0.05,'#0B5E52',opacity=0.5), P(pts,lin(0,0,w,0,(0,'#C9CCC0'),(0.6,'#A4A99C'),(1,'#7E8478')),stroke='#5E655A',strokeWidth=4)]
    for (fx,fy,fr) in [(0.35,0.2,0.16),(0.6,0.14,0.14),(0.5,0.35,0.1),(0.25,0.45,0.08),(0.72,0.4,0.09)]:
        s+= [E(w*fx,h*fy+h*0.05,w*fr,w*fr*0.6,'#4F9E45',stroke='#2C6E2D',strokeWidth=2)]
    for fx in (0.3,0.55,0.75):
        s+= [R(w*fx,h*0.5,4,h*0.3,'#6E7468',opacity=0.35)]
    s+= [E(w/2,h*0.935,w*0.48,h*0.025,'#F2FFFB',opacity=0.85)]
    save(name,[w,h],s,pivot=[0.5,0.07])

def junk():
    s=[E(110,150,100,10,'#0B5E52',opacity=0.4), P([(20,118),(200,118),(180,146),(40,146)],'#8A5326',stroke='#5C3415',strokeWidth=3), R(104,20,5,100,'#5C3415')]
    s+= [P([(60,30),(104,24),(104,110),(52,104)],'#E5533D',stroke='#A7321F',strokeWidth=3), P([(112,40),(160,46),(168,110),(112,110)],'#E8743F',stroke='#A7321F',strokeWidth=3)]
    for y in (48,68,88): s+= [R(56,y,48,3,'#A7321F',opacity=0.6), R(112,y+4,52,3,'#A7321F',opacity=0.6)]
    save('junk_boat',[220,160],s,pivot=[0.5,0.08])

def coral_branch(name, col, dark):
    s=[E(80,150,60,8,'#0E7FA0',opacity=0.35)]
    def br(x0,y0,x1,y1,w): 
        dx,dy=x1-x0,y1-y0; l=math.hypot(dx,dy); nx,ny=-dy/l*w/2,dx/l*w/2
        return P([(x0+nx,y0+ny),(x1+nx*0.6,y1+ny*0.6),(x1-nx*0.6,y1-ny*0.6),(x0-nx,y0-ny)],col,stroke=dark,strokeWidth=2)
    s+= [br(80,150,80,70,18), br(80,110,40,60,14), br(80,100,120,40,14), br(40,60,30,24,10), br(120,40,140,16,10), br(80,70,92,20,10), br(60,86,50,40,10)]
    for (x,y) in [(30,24),(140,16),(92,20),(50,40)]: s+= [C(x,y,7,col,stroke=dark,strokeWidth=2)]
    save(name,[160,160],s,pivot=[0.5,0.06])

def brain_coral():
    s=[E(70,96,64,10,'#0E7FA0',opacity=0.35), E(70,66,62,40,'#FFA64D',stroke='#D4602A',strokeWidth=3)]
    for i,(rx,ry) in enumerate([(48,30),(34,21),(20,12)]):
        s+= [E(70,66,rx,ry,'#FFC27A' if i%2==0 else '#FFA64D',stroke='#D4602A',strokeWidth=2)]
    save('coral_brain',[140,110],s,pivot=[0.5,0.1])

def sea_fan():
    s=[E(70,140,50,7,'#0E7FA0',opacity=0.35), S(70,70,66,30,9,'#B574F0',stroke='#7A3FB8',strokeWidth=3,rotation=10), S(70,74,40,18,9,'#D3A4FF',rotation=30), R(66,90,8,50,'#7A3FB8')]
    save('coral_fan',[140,148],s,pivot=[0.5,0.05])

def starfish():
    s=[S(40,40,36,14,5,'#FF8C42',stroke='#D4602A',strokeWidth=3), C(40,40,6,'#FFD3A8')]
    for a in range(5):
        ang=-math.pi/2+a*2*math.pi/5
        s+= [C(40+20*math.cos(ang),40+20*math.sin(ang),3,'#FFD3A8')]
    save('starfish',[80,80],s)

def shell():
    s=[P([(40,60),(6,30),(14,14),(40,6),(66,14),(74,30)],'#FFE0E8',stroke='#D98CA0',strokeWidth=3)]
    for x in (20,32,48,60): s+= [P([(40,58),(x,14),(x+3,14)],'#D98CA0',opacity=0.7)]
    save('seashell',[80,66],s)

def buoy():
    s=[E(50,150,46,10,'#0B2E66',opacity=0.5), P([(20,140),(80,140),(68,60),(32,60)],'#E5533D',stroke='#7A1E10',strokeWidth=3), R(26,96,48,18,'#FFFFFF'), R(44,20,12,42,'#3B3B3B'), C(50,20,12,'#FFE883',stroke='#CF8500',strokeWidth=3), C(50,20,24,'#FFE883',opacity=0.25), E(50,146,44,6,'#F4FAFF',opacity=0.8)]
    save('buoy',[100,160],s,pivot=[0.5,0.06])

def rock(name, col, dark, light):
    s=[E(80,96,76,10,'#00000040'), P([(8,94),(20,50),(52,20),(98,14),(136,38),(154,92)],col,stroke=dark,strokeWidth=4), P([(30,56),(56,30),(92,24),(80,44),(50,60)],light,opacity=0.6)]
    save(name,[160,108],s,pivot=[0.5,0.1])

def wave_crest():
    s=[P([(0,30),(30,12),(60,4),(90,10),(120,30),(90,24),(60,20),(30,24)],'#F4FAFF',opacity=0.9), E(60,32,50,4,'#F4FAFF',opacity=0.4)]
    save('wave_crest',[120,40],s)

def gull():
    s=[P([(0,20),(20,6),(40,18),(60,6),(80,20),(60,12),(40,24),(20,12)],'#FFFFFF',stroke='#4A5560',strokeWidth=2)]
    save('seagull',[80,30],s)

def jelly():
    s=[E(50,40,44,34,'#FF7AD9',opacity=0.18)]
    s+= [P([(14,44),(20,20),(50,8),(80,20),(86,44)],'#E98CFF',opacity=0.75,stroke='#FFB8FF',strokeWidth=2)]
    for x in (24,38,50,62,76): s+= [P([(x-2,44),(x+2,44),(x+6,80),(x+2,110),(x-2,110),(x+2,80)],'#E98CFF',opacity=0.5)]
    s+= [C(40,28,4,'#FFFFFF',opacity=0.7)]
    save('jellyfish',[100,116],s)

def crystals():
    s=[E(60,94,54,8,'#00000055'), P([(30,92),(24,40),(36,10),(46,40),(44,92)],'#3FE0D0',stroke='#1A8C8C',strokeWidth=3), P([(50,92),(52,30),(66,0),(78,30),(74,92)],'#6FF7EA',stroke='#1A8C8C',strokeWidth=3), P([(78,92),(82,52),(94,36),(100,56),(96,92)],'#3FE0D0',stroke='#1A8C8C',strokeWidth=3), C(60,50,50,rad(60,50,50,(0,'#5FF2E040'),(1,'#5FF2E000')))]
    save('glow_crystals',[120,100],s,pivot=[0.5,0.06])

def lantern():
    s=[C(30,30,28,rad(30,30,28,(0,'#FFD36AAA'),(1,'#FFD36A00'))), R(27,36,6,90,'#3A2A1E'), R(16,14,28,30,'#FFCE5A',stroke='#5C3415',strokeWidth=3,radius=6), R(12,8,36,8,'#5C3415',radius=3), C(30,29,6,'#FFF4C0')]
    save('lantern_post',[60,128],s,pivot=[0.5,0.02])

def deep_fade():
    s=[R(0,0,64,64,lin(0,0,64,0,(0,'#FFFFFF00'),(0.35,'#FFFFFF99'),(1,'#FFFFFFFF')))]
    save('deep_fade',[64,64],s)

for k,m in MAPS.items():
    ground_tile(k,m); water_tile(k,m); shore(k,m)
save('pond_pier',[400,200],pier('pond','#D7A466','#C99458','#5C3415','#8A5326'),pivot=[0.5,0.5])
save('river_pier',[400,200],pier('river','#B98050','#A87042','#4A2A10','#6E4522'),pivot=[0.5,0.5])
save('bay_pier',[400,200],pier('bay','#E0B27A','#D2A36A','#6E4522','#8A5326'),pivot=[0.5,0.5])
save('reef_pier',[400,200],pier('reef','#F0C890','#E6B97C','#8A5326','#B27440'),pivot=[0.5,0.5])
save('ocean_pier',[400,200],pier('ocean','#C4C9CC','#B2B8BC','#4A5560','#6A747A'),pivot=[0.5,0.5])
save('trench_pier',[400,200],pier('trench','#6B5A4E','#5E4E43','#1A1410','#2E241C'),pivot=[0.5,0.5])
lily_pad('lily_pad',40,'#4DBA45','#2C7F2D'); lily_pad('lily_pad_small',26,'#62C24E','#2C7F2D',0.7)
lotus(); reeds(); palm(); bush('bush_green','#5DBF4A','#2F7F2D'); bush('bush_flowers','#4FAE45','#2C7F2D','#FF8EBD'); hyacinth(); far_bank()
karst('karst_tall',260,420,1.0); karst('karst_wide',360,300,2.3); junk()
coral_branch('coral_pink','#FF7FA8','#C2406C'); coral_branch('coral_red','#FF6B5A','#B8382A'); brain_coral(); sea_fan(); starfish(); shell()
buoy(); rock('rock_grey','#8C969C','#4A5560','#C3CBD0'); rock('rock_dark','#2D3142','#15161F','#4A5070'); wave_crest(); gull()
jelly(); crystals(); lantern(); deep_fade()

# marker under the player, and a plain shadow for the companion
os.makedirs(ROOT+'/world', exist_ok=True)
OUT2=ROOT+'/world'
def save2(name,size,shapes,pivot=None):
    global OUT
    o=OUT; OUT=OUT2; save(name,size,shapes,pivot); OUT=o
save2('player_ring',[140,60],[E(70,30,64,24,'#00000040'), E(70,30,62,22,'#FFFFFF00',stroke='#FFC21A',strokeWidth=8), E(70,30,62,22,'#FFFFFF00',stroke='#FFF6E0',strokeWidth=2)])
save2('player_arrow',[60,52],[P([(4,4),(56,4),(30,48)],'#FFC21A',stroke='#7A4A00',strokeWidth=5), P([(14,10),(46,10),(30,34)],'#FFE883')],pivot=[0.5,0.0])
save2('companion_shadow',[120,44],[E(60,22,56,18,'#00000040')])
import copy
def xform(shape, s, tx, ty, mirror_w=None):
    d=copy.deepcopy(shape)
    def X(x): return tx + (mirror_w - x if mirror_w is not None else x)*s
    def Y(y): return ty + y*s
    t=d['type']
    if t=='rect':
        x,y,w,h=d['rect']
        if mirror_w is not None: x=mirror_w-(x+w)
        d['rect']=[round(tx+x*s,1),round(ty+y*s,1),round(w*s,1),round(h*s,1)]
        if 'radius' in d: d['radius']=round(d['radius']*s,1)
    elif t in ('circle','star'):
        d['center']=[round(X(d['center'][0]),1),round(Y(d['center'][1]),1)]
        d['radius']=round(d['radius']*s,1)
        if 'inner' in d: d['inner']=round(d['inner']*s,1)
    elif t=='ellipse':
        d['center']=[round(X(d['center'][0]),1),round(Y(d['center'][1]),1)]
        d['radii']=[round(d['radii'][0]*s,1),round(d['radii'][1]*s,1)]
    elif t=='polygon':
        d['points']=[[round(X(a),1),round(Y(b),1)] for a,b in d['points']]
    if 'strokeWidth' in d: d['strokeWidth']=max(1.5, round(d['strokeWidth']*s,1))
    for k in ('fill','stroke'):
        p=d.get(k)
        if isinstance(p,dict):
            if 'linear' in p:
                x0,y0,x1,y1=p['linear']; p['linear']=[round(X(x0),1),round(Y(y0),1),round(X(x1),1),round(Y(y1),1)]
            if 'radial' in p:
                cx,cy,r=p['radial']; p['radial']=[round(X(cx),1),round(Y(cy),1),round(r*s,1)]
    return d

def place(name, cx, by, scale, mirror=False):
    # puts prop `name` with its pivot at (cx, by) of the icon
    (w,h),shapes,pivot=ART[name]
    px=w*pivot[0]; py=h*(1-pivot[1])
    if mirror: px=w-px
    tx=cx-px*scale; ty=by-py*scale
    return [xform(sh,scale,tx,ty,w if mirror else None) for sh in shapes]

def icon(name, bands, items, edge='@wood_edge'):
    # bands: list of (offset, colour) along x for the hard-edged land / shore / water split
    stops=[]
    for i,(o,c) in enumerate(bands):
        stops.append([o,c])
    shapes=[R(0,0,240,240,{"linear":[0,0,240,0],"stops":stops},radius=36)]
    for it in items: shapes+=it
    shapes.append(R(0,0,240,240,'#FFFFFF00',radius=36,stroke=edge,strokeWidth=6))
    with open(f'{ROOT}/Icons/Maps/{name}.json','w') as f:
        f.write('{\n  "size": [240, 240],\n  "shapes": [\n')
        f.write(',\n'.join('    '+json.dumps(s) for s in shapes))
        f.write('\n  ]\n}\n')

def pier_icon(x0, x1, y, col, edge):
    return [R(min(x0,x1), y-11, abs(x1-x0), 22, col, stroke=edge, strokeWidth=3, radius=4)] + \
           [R(x, y-9, 2, 18, edge, opacity=0.4) for x in range(int(min(x0,x1))+8, int(max(x0,x1))-4, 10)]

M=MAPS
# 0 Lotus Pond: water on the left, green bank on the right
icon('Map_0', [[0,M['pond']['wl']],[0.7,M['pond']['w']],[0.7,M['pond']['foam']],[0.73,M['pond']['bank']],[0.75,M['pond']['g']],[1,M['pond']['g2']]],
     [place('lily_pad',60,170,0.9), place('lotus_flower',60,160,0.8), place('lily_pad',130,90,0.8,True), place('lotus_flower',128,84,0.7),
      place('lily_pad_small',40,80,0.9), place('lily_pad_small',120,200,0.8),
      pier_icon(110,200,140,'#D7A466','#5C3415'), place('reeds',190,90,0.45), place('reeds',205,215,0.42,True), place('reeds',160,74,0.33)])
# 1 Mekong River: green bank, wide brown river, far bank with palms
icon('Map_1', [[0,M['river']['g']],[0.22,M['river']['g2']],[0.25,M['river']['foam']],[0.27,M['river']['w']],[0.76,M['river']['wd']],[0.76,'#B98A52'],[0.8,'#93C35A'],[1,'#7FB24A']],
     [[E(x,y,3,14,M['river']['wl'],opacity=0.6) for (x,y) in [(110,60),(150,120),(90,190),(170,200),(130,30)]],
      place('water_hyacinth',120,90,0.7), place('water_hyacinth',160,170,0.6), pier_icon(40,120,150,'#B98050','#4A2A10'),
      place('palm_tree',206,134,0.36), place('palm_tree',214,225,0.36,True), place('palm_tree',26,80,0.3)])
# 2 Ha Long Bay: emerald water on the left with limestone islands, pale shore on the right
icon('Map_2', [[0,M['bay']['wl']],[0.74,M['bay']['w']],[0.74,M['bay']['foam']],[0.77,M['bay']['g2']],[1,M['bay']['g']]],
     [place('karst_tall',72,162,0.4), place('karst_wide',150,110,0.3,True), place('karst_tall',130,212,0.22), place('junk_boat',60,210,0.45),
      pier_icon(150,210,180,'#E0B27A','#6E4522'), place('rock_grey',205,70,0.3)])
# 3 Coral Reef: white sand on the left, bright turquoise water with corals
icon('Map_3', [[0,M['reef']['g']],[0.24,M['reef']['g2']],[0.24,M['reef']['foam']],[0.27,M['reef']['wl']],[1,M['reef']['w']]],
     [place('coral_pink',120,110,0.55), place('coral_brain',190,80,0.45), place('coral_fan',180,200,0.5), place('coral_red',110,215,0.45),
      pier_icon(30,140,150,'#F0C890','#8A5326'), place('starfish',30,70,0.45), place('seashell',28,210,0.4)])
# 4 Open Ocean: deep blue water darkening outward, grey rock on the right
icon('Map_4', [[0,'#0C2B63'],[0.45,M['ocean']['w']],[0.72,M['ocean']['wl']],[0.72,M['ocean']['foam']],[0.75,M['ocean']['g2']],[1,M['ocean']['g']]],
     [place('wave_crest',60,60,0.6), place('wave_crest',120,120,0.5,True), place('wave_crest',50,190,0.55), place('wave_crest',140,210,0.45),
      place('buoy',90,150,0.5), place('seagull',120,50,0.5), place('seagull',60,100,0.35,True),
      pier_icon(120,200,170,'#C4C9CC','#4A5560'), place('rock_grey',210,80,0.35)])
# 5 Abyss Trench: basalt on the left, dark water falling into the black trench, glowing jellyfish
icon('Map_5', [[0,M['trench']['g']],[0.24,M['trench']['g2']],[0.24,M['trench']['foam']],[0.27,M['trench']['wl']],[0.55,M['trench']['w']],[1,'#02050F']],
     [place('jellyfish',150,90,0.55), place('jellyfish',200,180,0.4), place('jellyfish',120,200,0.35),
      pier_icon(30,120,150,'#6B5A4E','#1A1410'), place('lantern_post',110,140,0.5), place('glow_crystals',32,80,0.5), place('glow_crystals',30,215,0.4)],
     edge='#1A1410')

