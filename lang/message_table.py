"""Prints the table of message numbers by string fragment that ARCHITECTURE.md shows: each
fragment with the runs of numbers it defines, in the order of its first number.

Run from the top of the tree: python3 lang/message_table.py
"""
import re,glob,os
frags={}
for f in sorted(glob.glob('*/*strings*.rc')+glob.glob('*/*/*strings*.rc')+glob.glob('*/material_lists.rc')):
    if f.startswith('build/'): continue
    nums=[]
    for line in open(f,encoding='utf-8'):
        m=re.match(r'\s*(\d+)\s*,\s*"',line)
        if m: nums.append(int(m.group(1)))
    if nums: frags[f]=sorted(set(nums))
owner={}
for f,ns in frags.items():
    for n in ns: owner[n]=f
allnums=sorted(owner)
rows=[]
i=0
while i<len(allnums):
    f=owner[allnums[i]]; j=i
    while j+1<len(allnums) and owner[allnums[j+1]]==f: j+=1
    rows.append((allnums[i],allnums[j],f)); i=j+1
# group rows by file, keep order of first appearance
byfile={}
for a,b,f in rows: byfile.setdefault(f,[]).append((a,b))
out=[]
for f,rs in sorted(byfile.items(), key=lambda kv: kv[1][0][0]):
    txt=', '.join(str(a) if a==b else f'{a}-{b}' for a,b in rs)
    out.append(f'| {txt} | `{f}` |')
print('\n'.join(out))
