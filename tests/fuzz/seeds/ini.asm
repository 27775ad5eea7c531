        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        INI
        ini
LBL2 Ini
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
