        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        DEFS 0
        DEFS 3
        DEFS OFS
HERE DEFS HERE-HERE+2
        DEFS 0x10
        DEFW LBL,VAL,OFS
        END
